#pragma once

#include "compat.h"

namespace orvalis::webkitgtk {

// The view shows the app's own pages and nothing else: every navigation of
// the page or of a frame to another address is ignored, and a request for a
// new window opens nothing.
void keep_to_own_pages(WebKitWebView* view);

}  // namespace orvalis::webkitgtk
