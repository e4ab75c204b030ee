#include "menu.h"

#include <string>

#include "core/menu_model.h"

namespace orvalis::gtk4 {
namespace {

Shell& shell_of(gpointer user_data) { return *static_cast<Shell*>(user_data); }

// Edit commands go to the page: the shortcuts are application accelerators,
// which the window consumes before the page would see the keys.
void edit(gpointer user_data, const char* command) {
  Shell& shell = shell_of(user_data);
  if (shell.view) webkit_web_view_execute_editing_command(shell.view, command);
}

void on_about(GSimpleAction*, GVariant*, gpointer user_data) {
  const Shell& shell = shell_of(user_data);
  const std::string name(shell.context.package.name);
  const std::string version(shell.context.package.version);
  const std::string icon(shell.context.config.identifier);
  gtk_show_about_dialog(shell.window, "program-name", name.c_str(), "version", version.c_str(), "logo-icon-name",
                        icon.c_str(), nullptr);
}

void on_hide(GSimpleAction*, GVariant*, gpointer user_data) {
  if (GtkWindow* window = shell_of(user_data).window) gtk_window_minimize(window);
}

void on_quit(GSimpleAction*, GVariant*, gpointer user_data) {
  g_application_quit(G_APPLICATION(shell_of(user_data).app));
}

void on_close_window(GSimpleAction*, GVariant*, gpointer user_data) {
  if (GtkWindow* window = shell_of(user_data).window) gtk_window_close(window);
}

void on_undo(GSimpleAction*, GVariant*, gpointer user_data) { edit(user_data, WEBKIT_EDITING_COMMAND_UNDO); }
void on_redo(GSimpleAction*, GVariant*, gpointer user_data) { edit(user_data, WEBKIT_EDITING_COMMAND_REDO); }
void on_cut(GSimpleAction*, GVariant*, gpointer user_data) { edit(user_data, WEBKIT_EDITING_COMMAND_CUT); }
void on_copy(GSimpleAction*, GVariant*, gpointer user_data) { edit(user_data, WEBKIT_EDITING_COMMAND_COPY); }
void on_paste(GSimpleAction*, GVariant*, gpointer user_data) { edit(user_data, WEBKIT_EDITING_COMMAND_PASTE); }
void on_select_all(GSimpleAction*, GVariant*, gpointer user_data) {
  edit(user_data, WEBKIT_EDITING_COMMAND_SELECT_ALL);
}

void on_fullscreen(GSimpleAction*, GVariant*, gpointer user_data) {
  GtkWindow* window = shell_of(user_data).window;
  if (!window) return;
  if (gtk_window_is_fullscreen(window)) gtk_window_unfullscreen(window);
  else gtk_window_fullscreen(window);
}

void on_minimize(GSimpleAction*, GVariant*, gpointer user_data) {
  if (GtkWindow* window = shell_of(user_data).window) gtk_window_minimize(window);
}

void on_zoom(GSimpleAction*, GVariant*, gpointer user_data) {
  GtkWindow* window = shell_of(user_data).window;
  if (!window) return;
  if (gtk_window_is_maximized(window)) gtk_window_unmaximize(window);
  else gtk_window_maximize(window);
}

constexpr const char* kEditGroup = "edit";

using Activate = void (*)(GSimpleAction*, GVariant*, gpointer);

// What each role does here; none for an item that is shown disabled.
Activate activation_of(MenuRole role) {
  switch (role) {
    case MenuRole::About: return on_about;
    case MenuRole::Hide: return on_hide;
    case MenuRole::Quit: return on_quit;
    case MenuRole::CloseWindow: return on_close_window;
    case MenuRole::Undo: return on_undo;
    case MenuRole::Redo: return on_redo;
    case MenuRole::Cut: return on_cut;
    case MenuRole::Copy: return on_copy;
    case MenuRole::Paste: return on_paste;
    case MenuRole::SelectAll: return on_select_all;
    case MenuRole::ToggleFullScreen: return on_fullscreen;
    case MenuRole::Minimize: return on_minimize;
    case MenuRole::Zoom: return on_zoom;
    case MenuRole::Services:
    case MenuRole::HideOthers: return nullptr;
  }
  return nullptr;
}

// GtkApplication publishes its own actions ("app.") on the session bus;
// the page's actions live in a group of the window's own ("edit."), which
// the menu and the shortcuts reach and the bus does not.
std::string detailed_name(const MenuAction& action) {
  return std::string(action.scope == MenuScope::App ? "app" : kEditGroup) + "." + std::string(action.name);
}

std::string accelerator(const MenuShortcut& shortcut) {
  return std::string(shortcut.primary ? "<Primary>" : "") + (shortcut.shift ? "<Shift>" : "") +
         std::string(shortcut.key);
}

void add_actions(Shell& shell, GActionMap* map, MenuScope scope) {
  for (const MenuAction& item : menu_actions()) {
    if (item.scope != scope) continue;
    const std::string name(item.name);
    GSimpleAction* action = g_simple_action_new(name.c_str(), nullptr);
    if (Activate activate = activation_of(item.role))
      g_signal_connect(action, "activate", G_CALLBACK(activate), &shell);
    g_simple_action_set_enabled(action, item.enabled);
    g_action_map_add_action(map, G_ACTION(action));
    g_object_unref(action);
  }
}

void set_shortcuts(GtkApplication* app) {
  for (const MenuAction& item : menu_actions()) {
    if (!item.has_shortcut) continue;
    const std::string name = detailed_name(item);
    const std::string accel = accelerator(item.shortcut);
    const char* accels[] = {accel.c_str(), nullptr};
    gtk_application_set_accels_for_action(app, name.c_str(), accels);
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

GMenu* submenu(const Submenu& model) {
  GMenu* menu = g_menu_new();
  for (const MenuSection& section : model.sections) {
    GMenu* part = g_menu_new();
    for (const MenuItem& item : section) {
      const std::string label(item.label);
      g_menu_append(part, label.c_str(), detailed_name(menu_action(item.role)).c_str());
    }
    g_menu_append_section(menu, nullptr, G_MENU_MODEL(part));
    g_object_unref(part);
  }
  return menu;
}

GMenu* menu_bar(const Shell& shell) {
  GMenu* bar = g_menu_new();
  for (const Submenu& model : orvalis::menu_bar(shell.context.config.product_name)) {
    GMenu* menu = submenu(model);
    const std::string title(model.title);
    g_menu_append_submenu(bar, title.c_str(), G_MENU_MODEL(menu));
    g_object_unref(menu);
  }
  return bar;
}

}  // namespace

void install_menu(Shell& shell) {
  add_actions(shell, G_ACTION_MAP(shell.app), MenuScope::App);
  install_shortcuts(shell.app);
  GMenu* bar = menu_bar(shell);
  gtk_application_set_menubar(shell.app, G_MENU_MODEL(bar));
  g_object_unref(bar);
}

void install_page_actions(Shell& shell, GtkWindow* window) {
  GSimpleActionGroup* group = g_simple_action_group_new();
  add_actions(shell, G_ACTION_MAP(group), MenuScope::Page);
  gtk_widget_insert_action_group(GTK_WIDGET(window), kEditGroup, G_ACTION_GROUP(group));
  g_object_unref(group);
}

}  // namespace orvalis::gtk4
