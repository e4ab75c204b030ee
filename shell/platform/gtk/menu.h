#pragma once

#include <gtk/gtk.h>

#include "shell.h"

namespace orvalis::gtk {

// The default application menu: Orvalis, File, Edit, View, Window, Help,
// with its actions and shortcuts. Call from the application's startup.
void install_menu(Shell& shell);

}  // namespace orvalis::gtk
