#include "menu_focus.h"

namespace orvalis::gtk4 {
namespace {

// The menu bar the application window holds as a child of its own.
GtkWidget* menu_bar_of(GtkWindow* window) {
  for (GtkWidget* child = gtk_widget_get_first_child(GTK_WIDGET(window)); child;
       child = gtk_widget_get_next_sibling(child)) {
    if (GTK_IS_POPOVER_MENU_BAR(child)) return child;
  }
  return nullptr;
}

bool any_submenu_open(GtkWidget* widget) {
  for (GtkWidget* child = gtk_widget_get_first_child(widget); child; child = gtk_widget_get_next_sibling(child)) {
    if (GTK_IS_POPOVER(child) && gtk_widget_get_visible(child)) return true;
    if (any_submenu_open(child)) return true;
  }
  return false;
}

// Runs once GTK is done with the close: going from one title to the next
// closes one submenu before it opens the other, and then the keyboard
// stays in the menu bar. A window destroyed meanwhile has no children left.
gboolean return_keys(gpointer data) {
  auto* window = GTK_WINDOW(data);
  GtkWidget* menu_bar = menu_bar_of(window);
  GtkWidget* view = gtk_window_get_child(window);
  if (!menu_bar || !view || any_submenu_open(menu_bar)) return G_SOURCE_REMOVE;
  GtkWidget* focus = gtk_root_get_focus(GTK_ROOT(window));
  if (!focus || focus == menu_bar || gtk_widget_is_ancestor(focus, menu_bar)) gtk_widget_grab_focus(view);
  return G_SOURCE_REMOVE;
}

void on_submenu_closed(GtkPopover*, gpointer window) {
  g_idle_add_full(G_PRIORITY_DEFAULT_IDLE, return_keys, g_object_ref(window), g_object_unref);
}

void watch_submenus(GtkWidget* widget, GtkWindow* window) {
  for (GtkWidget* child = gtk_widget_get_first_child(widget); child; child = gtk_widget_get_next_sibling(child)) {
    if (GTK_IS_POPOVER(child)) g_signal_connect(child, "closed", G_CALLBACK(on_submenu_closed), window);
    watch_submenus(child, window);
  }
}

}  // namespace

// The submenus are made with the menu bar from the application's menu
// model, which stays the same for the run: watching them once is enough.
void return_keys_to_view_after_menus(GtkWindow* window) {
  if (GtkWidget* menu_bar = menu_bar_of(window)) watch_submenus(menu_bar, window);
}

}  // namespace orvalis::gtk4
