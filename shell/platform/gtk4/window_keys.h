#pragma once

#include <gtk/gtk.h>

namespace orvalis::gtk4 {

// Keys GTK 4 acts on by itself before the page sees them, taken on the
// window's way in and dropped: Ctrl+. and Ctrl+; (the emoji chooser, which
// takes the keyboard for its search entry and keeps the recent emoji in the
// desktop's settings) and Ctrl+Shift+I and Ctrl+Shift+D (GTK's inspector,
// which can read and change every widget of the window).
void keep_keys_from_toolkit(GtkWindow* window);

}  // namespace orvalis::gtk4
