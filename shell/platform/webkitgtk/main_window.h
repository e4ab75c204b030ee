#pragma once

#include "compat.h"
#include "shell.h"

namespace orvalis::webkitgtk {

// The application window for the window `main`, its menu bar shown, with
// the switches GTK 3 and GTK 4 set with the same calls: title, resizing,
// decorations and the close button. The toolkit sets the others, puts the
// view in and shows it.
GtkWindow* new_main_window(const Shell& shell);

}  // namespace orvalis::webkitgtk
