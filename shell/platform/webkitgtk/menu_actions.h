// The application menu of the core's model (core/menu_model.h) as GIO
// sees it: the menu bar, the actions behind its items and their
// shortcuts. application_menu.h puts them on the application and the
// window; the toolkit layer supplies the few window calls that GTK 3 and
// GTK 4 make differently.
#pragma once

#include <string>
#include <vector>

#include "compat.h"
#include "core/menu_model.h"
#include "shell.h"

namespace orvalis::webkitgtk {

// The toolkit's calls behind the window items that GTK 3 and GTK 4 name or
// shape differently (the about dialog's logo is a pixbuf in one, a
// paintable in the other), made on the window `main` while it exists. Closing,
// maximizing and going in and out of full screen are the same calls in
// both and are made here.
struct WindowOperations {
  void (*show_about)(const Shell& shell);
  void (*minimize)(GtkWindow* window);
  gboolean (*is_full_screen)(GtkWindow* window);
};

// GtkApplication publishes its own actions ("app.") on the session bus;
// the page's actions live in a group of the window's own ("edit."), which
// the menu and the shortcuts reach and the bus does not.
inline constexpr const char* kPageActionGroup = "edit";

// The menu bar, its first submenu titled with the product's name. A new
// reference.
GMenu* new_menu_bar(const Shell& shell);

// Adds the actions of `scope` to `map`, each enabled as the model says.
// `operations` must outlive the map: a constant of the toolkit layer.
void add_menu_actions(Shell& shell, const WindowOperations& operations, GActionMap* map, MenuScope scope);

// An action's shortcut in GTK's accelerator syntax ("<Primary>q"), for the
// action by its detailed name ("app.quit").
struct MenuAccelerator {
  std::string action;
  std::string accelerator;
};

// The shortcut of every action that has one.
std::vector<MenuAccelerator> menu_accelerators();

}  // namespace orvalis::webkitgtk
