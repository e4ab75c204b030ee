#pragma once

#include <gtk/gtk.h>

#include "webkitgtk/compat.h"
#include "webkitgtk/shell.h"

namespace orvalis::gtk4 {

using webkitgtk::Shell;

// The window `main` of the application around `view`, sized so that the
// view (not the window with its menu bar) has the configured inner size.
// The window is shown and focused.
GtkWindow* create_main_window(Shell& shell, WebKitWebView* view);

}  // namespace orvalis::gtk4
