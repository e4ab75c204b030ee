#pragma once

namespace orvalis::gtk {

// A shipped build must not be remotely inspectable: WebKit opens an
// inspector server when these variables are set, whatever the settings say.
// Call before WebKit is initialised. Test builds keep them, because
// WebKitWebDriver drives the app through that server.
void remove_inspector_variables();

}  // namespace orvalis::gtk
