#pragma once

#include "compat.h"
#include "shell.h"

namespace orvalis::webkitgtk {

// GTK's about dialog over the shell's window, with the product's name and
// version. `logo` is the toolkit's picture of the app's icon (a GdkPixbuf
// on GTK 3, a GdkPaintable on GTK 4), or null for none.
void show_about_dialog(const Shell& shell, gpointer logo);

}  // namespace orvalis::webkitgtk
