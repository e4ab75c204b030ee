/*
 * Turns the core's menu model into GIO menus, actions and accelerators. Menu items and
 * accelerators refer to an action only by its detailed name, built in one place so that they
 * agree. Activating an action, from the menu or by its keys, leads to one switch over the role,
 * which acts on the shell's window, view or application. What differs between toolkits goes
 * through the WindowOperations passed in.
 */
#include "menu_actions.h"

namespace orvalis::webkitgtk {
namespace {

// What an action needs when it is activated; it goes with the action.
struct ActionTarget {
  // Both pointers are borrowed: the shell and the operations must outlive every action connected
  // with them.
  Shell* shell;
  const WindowOperations* operations;
  MenuRole role;
};

// Edit commands go to the page: the shortcuts are application accelerators,
// which the window consumes before the page would see the keys.
void edit(const Shell& shell, const char* command) {
  // Without a view the command is dropped.
  if (shell.view) webkit_web_view_execute_editing_command(shell.view, command);
}

void toggle_maximized(GtkWindow* window) {
  if (gtk_window_is_maximized(window)) gtk_window_unmaximize(window);
  else gtk_window_maximize(window);
}

void toggle_full_screen(const WindowOperations& toolkit, GtkWindow* window) {
  if (toolkit.is_full_screen(window)) gtk_window_unfullscreen(window);
  else gtk_window_fullscreen(window);
}

void perform(const ActionTarget& target) {
  Shell& shell = *target.shell;
  const WindowOperations& toolkit = *target.operations;
  // Read at each activation, not when the action is made, so actions may be added before the
  // window exists; until then the window roles do nothing.
  GtkWindow* window = shell.window;
  switch (target.role) {
    case MenuRole::About: toolkit.show_about(shell); return;
    // Quits without sending the window a close request, unlike CloseWindow, which asks as the
    // title bar's button does.
    case MenuRole::Quit: g_application_quit(G_APPLICATION(shell.app)); return;
    case MenuRole::Hide:
    case MenuRole::Minimize:
      if (window) toolkit.minimize(window);
      return;
    case MenuRole::CloseWindow:
      if (window) gtk_window_close(window);
      return;
    case MenuRole::ToggleFullScreen:
      if (window) toggle_full_screen(toolkit, window);
      return;
    case MenuRole::Zoom:
      if (window) toggle_maximized(window);
      return;
    case MenuRole::Undo: edit(shell, WEBKIT_EDITING_COMMAND_UNDO); return;
    case MenuRole::Redo: edit(shell, WEBKIT_EDITING_COMMAND_REDO); return;
    case MenuRole::Cut: edit(shell, WEBKIT_EDITING_COMMAND_CUT); return;
    case MenuRole::Copy: edit(shell, WEBKIT_EDITING_COMMAND_COPY); return;
    case MenuRole::Paste: edit(shell, WEBKIT_EDITING_COMMAND_PASTE); return;
    case MenuRole::SelectAll: edit(shell, WEBKIT_EDITING_COMMAND_SELECT_ALL); return;
    case MenuRole::Services:
    case MenuRole::HideOthers: return;
  }
}

// Items shown disabled do nothing here.
bool performs(MenuRole role) { return role != MenuRole::Services && role != MenuRole::HideOthers; }

void on_activate(GSimpleAction*, GVariant*, gpointer target) { perform(*static_cast<const ActionTarget*>(target)); }

// GLib calls this when the signal's closure is finalised, so the target lives as long as the
// connection.
void free_target(gpointer target, GClosure*) { delete static_cast<ActionTarget*>(target); }

// The prefix must be the name under which the action's map is reachable: an App action called
// "quit" becomes "app.quit".
std::string detailed_name(const MenuAction& action) {
  return std::string(action.scope == MenuScope::App ? "app" : kPageActionGroup) + "." + std::string(action.name);
}

// The form GTK's accelerator parser reads: key "z" with both flags gives "<Primary><Shift>z".
std::string accelerator(const MenuShortcut& shortcut) {
  return std::string(shortcut.primary ? "<Primary>" : "") + (shortcut.shift ? "<Shift>" : "") +
         std::string(shortcut.key);
}

GMenu* submenu(const Submenu& model) {
  GMenu* menu = g_menu_new();
  for (const MenuSection& section : model.sections) {
    GMenu* part = g_menu_new();
    for (const MenuItem& item : section) {
      const std::string label(item.label);
      g_menu_append(part, label.c_str(), detailed_name(menu_action(item.role)).c_str());
    }
    // A section without a label is set apart from its neighbours by a separator. The menu takes
    // its own reference, so `part` is released here.
    g_menu_append_section(menu, nullptr, G_MENU_MODEL(part));
    g_object_unref(part);
  }
  return menu;
}

}  // namespace

// The caller owns the returned menu.
GMenu* new_menu_bar(const Shell& shell) {
  GMenu* bar = g_menu_new();
  for (const Submenu& model : menu_bar(shell.context.config.product_name)) {
    GMenu* menu = submenu(model);
    const std::string title(model.title);
    g_menu_append_submenu(bar, title.c_str(), G_MENU_MODEL(menu));
    g_object_unref(menu);
  }
  return bar;
}

// Call once for each scope, with the map that serves it; actions of the other scope are skipped.
void add_menu_actions(Shell& shell, const WindowOperations& operations, GActionMap* map, MenuScope scope) {
  for (const MenuAction& item : menu_actions()) {
    if (item.scope != scope) continue;
    const std::string name(item.name);
    GSimpleAction* action = g_simple_action_new(name.c_str(), nullptr);
    // An action without a handler is still added, so its menu item finds it.
    if (performs(item.role))
      g_signal_connect_data(action, "activate", G_CALLBACK(on_activate),
                            new ActionTarget{.shell = &shell, .operations = &operations, .role = item.role},
                            free_target, G_CONNECT_DEFAULT);
    g_simple_action_set_enabled(action, item.enabled);
    g_action_map_add_action(map, G_ACTION(action));
    g_object_unref(action);
  }
}

// Covers both scopes, as the detailed name already tells them apart.
std::vector<MenuAccelerator> menu_accelerators() {
  std::vector<MenuAccelerator> accelerators;
  for (const MenuAction& item : menu_actions())
    if (item.has_shortcut)
      accelerators.push_back({.action = detailed_name(item), .accelerator = accelerator(item.shortcut)});
  return accelerators;
}

}  // namespace orvalis::webkitgtk
