#pragma once

#include "shell.h"

namespace orvalis::webkitgtk {

// The view shows the app's own pages and nothing else: every navigation of
// the page or of a frame to another address is ignored, and a request for a
// new window opens nothing. The app's origins are the context's.
void keep_to_own_pages(WebKitWebView* view, Shell& shell);

}  // namespace orvalis::webkitgtk
