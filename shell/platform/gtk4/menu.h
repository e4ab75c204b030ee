#pragma once

#include <gtk/gtk.h>

#include "webkitgtk/shell.h"

namespace orvalis::gtk4 {

using webkitgtk::Shell;

// The application menu of the core's model (core/menu_model.h), with its
// actions and shortcuts. Call from the application's startup.
void install_menu(Shell& shell);

// The Edit menu's actions, which act on the page, in a group of the window
// (not published on the session bus). Call once the window exists.
void install_page_actions(Shell& shell, GtkWindow* window);

}  // namespace orvalis::gtk4
