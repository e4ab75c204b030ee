#pragma once

#include <gtk/gtk.h>

namespace orvalis::gtk4 {

// GTK 4 leaves the keyboard on a menu bar title once its submenu closes
// (Escape, an item chosen, a click elsewhere), so what the user types next
// reaches no page until the page is clicked; GTK 3 hands it back to the
// page. Once a submenu of the window's menu bar closes and none is open,
// the keyboard goes back to the window's child (the view) if it was still
// in the menu bar. Call once the window is realized: its menu bar and
// submenus exist from then on.
void return_keys_to_view_after_menus(GtkWindow* window);

}  // namespace orvalis::gtk4
