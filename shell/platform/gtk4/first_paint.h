#pragma once

#include <gtk/gtk.h>

#include "core/app_config.h"
#include "webkitgtk/compat.h"

namespace orvalis::gtk4 {

// Until the page's first frame arrives the window shows its theme's
// background, and the view, once its web process is up, its own (white).
// The page's own background colour in both makes the wait look like the
// page itself rather than flashes of other colours. Only the window's own
// background changes: the menu bar keeps the theme's look.
void show_page_background(GtkWindow* window, WebKitWebView* view, Rgb colour);

}  // namespace orvalis::gtk4
