#include "application_menu.h"

namespace orvalis::webkitgtk {
namespace {

void set_shortcuts(GtkApplication* app) {
  for (const MenuAccelerator& shortcut : menu_accelerators()) {
    const char* accels[] = {shortcut.accelerator.c_str(), nullptr};
    gtk_application_set_accels_for_action(app, shortcut.action.c_str(), accels);
  }
}

void on_seat_added(GdkDisplay* display, GdkSeat*, gpointer app) {
  g_signal_handlers_disconnect_by_func(display, reinterpret_cast<gpointer>(on_seat_added), app);
  set_shortcuts(GTK_APPLICATION(app));
}

// A display without a seat (a headless compositor) has no keyboard: GTK
// cannot map a shortcut to key codes there and says so for each one. The
// shortcuts follow the first seat; the connection ends with the application.
void install_shortcuts(GtkApplication* app) {
  GdkDisplay* display = gdk_display_get_default();
  if (gdk_display_get_default_seat(display)) {
    set_shortcuts(app);
    return;
  }
  g_signal_connect_object(display, "seat-added", G_CALLBACK(on_seat_added), app, G_CONNECT_DEFAULT);
}

}  // namespace

void install_menu(Shell& shell, const WindowOperations& operations) {
  add_menu_actions(shell, operations, G_ACTION_MAP(shell.app), MenuScope::App);
  install_shortcuts(shell.app);
  GMenu* bar = new_menu_bar(shell);
  gtk_application_set_menubar(shell.app, G_MENU_MODEL(bar));
  g_object_unref(bar);
}

void install_page_actions(Shell& shell, const WindowOperations& operations, GtkWindow* window) {
  GSimpleActionGroup* group = g_simple_action_group_new();
  add_menu_actions(shell, operations, G_ACTION_MAP(group), MenuScope::Page);
  gtk_widget_insert_action_group(GTK_WIDGET(window), kPageActionGroup, G_ACTION_GROUP(group));
  g_object_unref(group);
}

}  // namespace orvalis::webkitgtk
