#pragma once

#include <webkit2/webkit2.h>

namespace orvalis::gtk {

// Saves every download that a page of this context starts into the user's
// Download folder under the page's name, never overwriting a file and
// without asking.
void accept_downloads(WebKitWebContext* web_context);

}  // namespace orvalis::gtk
