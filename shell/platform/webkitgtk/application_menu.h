// The menu of menu_actions.h put on the application and the window `main`,
// with the calls GTK 3 and GTK 4 share; the toolkit layer hands in the
// window calls in which they differ.
#pragma once

#include "compat.h"
#include "menu_actions.h"
#include "shell.h"

namespace orvalis::webkitgtk {

// The application's menu bar, its actions and their shortcuts. Call from
// the application's startup. `operations` must outlive the application: a
// constant of the toolkit layer.
void install_menu(Shell& shell, const WindowOperations& operations);

// The Edit menu's actions, which act on the page, in a group of the window
// (not published on the session bus). Call once the window exists.
void install_page_actions(Shell& shell, const WindowOperations& operations, GtkWindow* window);

}  // namespace orvalis::webkitgtk
