#include "menu.h"

#include <string>

#include "icon.h"

namespace orvalis::gtk3 {
namespace {

constexpr int kAboutLogoSize = 128;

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
  GdkPixbuf* logo = icon_pixbuf(shell.context.icon, kAboutLogoSize);
  gtk_show_about_dialog(shell.window, "program-name", name.c_str(), "version", version.c_str(), "logo", logo, nullptr);
  if (logo) g_object_unref(logo);
}

void on_hide(GSimpleAction*, GVariant*, gpointer user_data) {
  if (GtkWindow* window = shell_of(user_data).window) gtk_window_iconify(window);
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

bool has_state(GtkWindow* window, GdkWindowState state) {
  GdkWindow* gdk_window = gtk_widget_get_window(GTK_WIDGET(window));
  return gdk_window && (gdk_window_get_state(gdk_window) & state);
}

void on_fullscreen(GSimpleAction*, GVariant*, gpointer user_data) {
  GtkWindow* window = shell_of(user_data).window;
  if (!window) return;
  if (has_state(window, GDK_WINDOW_STATE_FULLSCREEN)) gtk_window_unfullscreen(window);
  else gtk_window_fullscreen(window);
}

void on_minimize(GSimpleAction*, GVariant*, gpointer user_data) {
  if (GtkWindow* window = shell_of(user_data).window) gtk_window_iconify(window);
}

void on_zoom(GSimpleAction*, GVariant*, gpointer user_data) {
  GtkWindow* window = shell_of(user_data).window;
  if (!window) return;
  if (gtk_window_is_maximized(window)) gtk_window_unmaximize(window);
  else gtk_window_maximize(window);
}

// Where an item's action lives. GtkApplication publishes its own actions
// ("app.") on the session bus, where any program of the session can call
// them; the actions that act on the page (reading, changing or replacing
// its text) live in a group of the window's own ("edit."), which the menu
// and the shortcuts reach and the bus does not.
enum class Scope { App, Page };

struct Item {
  const char* action;  // without the prefix
  Scope scope;
  void (*activate)(GSimpleAction*, GVariant*, gpointer);
  bool enabled;
  const char* accel;  // nullptr: no shortcut
};

constexpr const char* kEditGroup = "edit";

// Services and Hide Others have nothing to act on in this desktop: they are
// shown, as the menu's shape is fixed, but disabled.
constexpr Item kItems[] = {
    {"about", Scope::App, on_about, true, nullptr},
    {"services", Scope::App, nullptr, false, nullptr},
    {"hide", Scope::App, on_hide, true, nullptr},
    {"hide-others", Scope::App, nullptr, false, nullptr},
    {"quit", Scope::App, on_quit, true, "<Primary>q"},
    {"close-window", Scope::App, on_close_window, true, "<Primary>w"},
    {"undo", Scope::Page, on_undo, true, "<Primary>z"},
    {"redo", Scope::Page, on_redo, true, "<Primary><Shift>z"},
    {"cut", Scope::Page, on_cut, true, "<Primary>x"},
    {"copy", Scope::Page, on_copy, true, "<Primary>c"},
    {"paste", Scope::Page, on_paste, true, "<Primary>v"},
    {"select-all", Scope::Page, on_select_all, true, "<Primary>a"},
    {"toggle-fullscreen", Scope::App, on_fullscreen, true, "F11"},
    {"minimize", Scope::App, on_minimize, true, "<Primary>m"},
    {"zoom", Scope::App, on_zoom, true, nullptr},
};

std::string detailed_name(const Item& item) {
  return std::string(item.scope == Scope::App ? "app" : kEditGroup) + "." + item.action;
}

void add_actions(Shell& shell, GActionMap* map, Scope scope) {
  for (const Item& item : kItems) {
    if (item.scope != scope) continue;
    GSimpleAction* action = g_simple_action_new(item.action, nullptr);
    if (item.activate) g_signal_connect(action, "activate", G_CALLBACK(item.activate), &shell);
    g_simple_action_set_enabled(action, item.enabled);
    g_action_map_add_action(map, G_ACTION(action));
    g_object_unref(action);
  }
}

void set_shortcuts(GtkApplication* app) {
  for (const Item& item : kItems) {
    if (!item.accel) continue;
    const std::string name = detailed_name(item);
    const char* accels[] = {item.accel, nullptr};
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

// A section per run of items between separators.
struct Entry {
  const char* label;
  const char* action;
};

GMenu* section(std::initializer_list<Entry> entries) {
  GMenu* menu = g_menu_new();
  for (const Entry& entry : entries) g_menu_append(menu, entry.label, entry.action);
  return menu;
}

GMenu* submenu(std::initializer_list<GMenu*> sections) {
  GMenu* menu = g_menu_new();
  for (GMenu* part : sections) {
    g_menu_append_section(menu, nullptr, G_MENU_MODEL(part));
    g_object_unref(part);
  }
  return menu;
}

void append_submenu(GMenu* bar, const char* label, GMenu* menu) {
  g_menu_append_submenu(bar, label, G_MENU_MODEL(menu));
  g_object_unref(menu);
}

GMenu* menu_bar(const Shell& shell) {
  const std::string product(shell.context.config.product_name);
  GMenu* bar = g_menu_new();
  append_submenu(
      bar, product.c_str(),
      submenu({section({{"About", "app.about"}}), section({{"Services", "app.services"}}),
               section({{"Hide", "app.hide"}, {"Hide Others", "app.hide-others"}}), section({{"Quit", "app.quit"}})}));
  append_submenu(bar, "File", submenu({section({{"Close Window", "app.close-window"}})}));
  append_submenu(
      bar, "Edit",
      submenu({section({{"Undo", "edit.undo"}, {"Redo", "edit.redo"}}), section({{"Cut", "edit.cut"},
                                                                                 {"Copy", "edit.copy"},
                                                                                 {"Paste", "edit.paste"},
                                                                                 {"Select All", "edit.select-all"}})}));
  append_submenu(bar, "View", submenu({section({{"Toggle Full Screen", "app.toggle-fullscreen"}})}));
  append_submenu(bar, "Window",
                 submenu({section({{"Minimize", "app.minimize"}, {"Zoom", "app.zoom"}}),
                          section({{"Close Window", "app.close-window"}})}));
  append_submenu(bar, "Help", g_menu_new());
  return bar;
}

}  // namespace

void install_menu(Shell& shell) {
  add_actions(shell, G_ACTION_MAP(shell.app), Scope::App);
  install_shortcuts(shell.app);
  GMenu* bar = menu_bar(shell);
  gtk_application_set_menubar(shell.app, G_MENU_MODEL(bar));
  g_object_unref(bar);
}

void install_page_actions(Shell& shell, GtkWindow* window) {
  GSimpleActionGroup* group = g_simple_action_group_new();
  add_actions(shell, G_ACTION_MAP(group), Scope::Page);
  gtk_widget_insert_action_group(GTK_WIDGET(window), kEditGroup, G_ACTION_GROUP(group));
  g_object_unref(group);
}

}  // namespace orvalis::gtk3
