/*
 * Puts the shared menu model on GTK 4: App actions, shortcuts and the menu bar go to the
 * application, Page actions to a group on the window. Both scopes are filled by add_menu_actions,
 * which gets the toolkit's window calls through kWindowOperations.
 */
#include "menu.h"

#include <string>

#include "core/menu_model.h"
#include "core/window_icon.h"
#include "icon.h"
#include "webkitgtk/menu_actions.h"

namespace orvalis::gtk4 {
namespace {

void show_about(const Shell& shell) {
  const std::string name(shell.context.package.name);
  const std::string version(shell.context.package.version);
  GdkTexture* logo = icon_texture(shell.context.icon, kAboutLogoSize);
  // The property list needs terminated C strings, which the two local copies provide until the
  // call returns. A null logo is read as the value of "logo"; only the last nullptr, standing
  // where a name would, ends the list.
  gtk_show_about_dialog(shell.window, "program-name", name.c_str(), "version", version.c_str(), "logo", logo, nullptr);
  if (logo) g_object_unref(logo);
}

void minimize(GtkWindow* window) { gtk_window_minimize(window); }

// Asks for the close as the title bar's button does, so a "close-request" handler can still refuse
// it.
void close_window(GtkWindow* window) { gtk_window_close(window); }

void toggle_full_screen(GtkWindow* window) {
  // The state is asked of the window each time rather than kept here, so a change made through the
  // window manager counts too.
  if (gtk_window_is_fullscreen(window)) gtk_window_unfullscreen(window);
  else gtk_window_fullscreen(window);
}

void toggle_maximized(GtkWindow* window) {
  if (gtk_window_is_maximized(window)) gtk_window_unmaximize(window);
  else gtk_window_maximize(window);
}

constexpr webkitgtk::WindowOperations kWindowOperations{
    .show_about = show_about,
    .minimize = minimize,
    .close = close_window,
    .toggle_full_screen = toggle_full_screen,
    .toggle_maximized = toggle_maximized,
};

void set_shortcuts(GtkApplication* app) {
  for (const webkitgtk::MenuAccelerator& shortcut : webkitgtk::menu_accelerators()) {
    // GTK reads up to the nullptr, so the action ends up with this one shortcut in place of any it
    // had.
    const char* accels[] = {shortcut.accelerator.c_str(), nullptr};
    gtk_application_set_accels_for_action(app, shortcut.action.c_str(), accels);
  }
}

void on_seat_added(GdkDisplay* display, GdkSeat*, gpointer app) {
  // Disconnects itself first, so that a second seat does not set the shortcuts again.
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

void install_menu(Shell& shell) {
  webkitgtk::add_menu_actions(shell, kWindowOperations, G_ACTION_MAP(shell.app), MenuScope::App);
  install_shortcuts(shell.app);
  GMenu* bar = webkitgtk::new_menu_bar(shell);
  gtk_application_set_menubar(shell.app, G_MENU_MODEL(bar));
  // The application holds its own reference to the model.
  g_object_unref(bar);
}

void install_page_actions(Shell& shell, GtkWindow* window) {
  GSimpleActionGroup* group = g_simple_action_group_new();
  webkitgtk::add_menu_actions(shell, kWindowOperations, G_ACTION_MAP(group), MenuScope::Page);
  // The group's name is the prefix under which the window and the widgets inside it find these
  // actions.
  gtk_widget_insert_action_group(GTK_WIDGET(window), webkitgtk::kPageActionGroup, G_ACTION_GROUP(group));
  g_object_unref(group);
}

}  // namespace orvalis::gtk4
