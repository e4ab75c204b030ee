#pragma once

namespace orvalis::gtk3 {

// GTK's own inspector key bindings (Ctrl+Shift+I, Ctrl+Shift+D) are taken
// off every window, whatever the desktop's settings say. Call after GTK is
// initialised.
void block_interactive_inspector();

}  // namespace orvalis::gtk3
