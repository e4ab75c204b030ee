// The application menu as data: its submenus, their sections and items,
// and what each item does. A backend renders this model with its own
// toolkit and maps each role to a call; it adds no item and changes no
// label, shortcut or enabled state.
#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace orvalis {

// What choosing an item does.
enum class MenuRole {
  About,
  Services,
  Hide,
  HideOthers,
  Quit,
  CloseWindow,
  Undo,
  Redo,
  Cut,
  Copy,
  Paste,
  SelectAll,
  ToggleFullScreen,
  Minimize,
  Zoom,
};

// Where an item's action lives. An application action may be reachable
// from outside the window (a desktop publishes them); a page action reads,
// changes or replaces the page's text and stays with the window.
enum class MenuScope { App, Page };

// A shortcut: the platform's primary modifier (Ctrl on Linux), Shift, and
// a key by its name ("q", "F11").
struct MenuShortcut {
  bool primary;
  bool shift;
  std::string_view key;
};

// One action, however many items show it.
struct MenuAction {
  MenuRole role;
  std::string_view name;  // unique among the actions, "close-window"
  MenuScope scope;
  bool enabled;
  bool has_shortcut;
  MenuShortcut shortcut;
};

struct MenuItem {
  std::string_view label;
  MenuRole role;
};

// A run of items; a separator stands between two sections.
using MenuSection = std::vector<MenuItem>;

struct Submenu {
  std::string_view title;
  std::vector<MenuSection> sections;
};

// Every action of the menu, each once.
std::span<const MenuAction> menu_actions();

// The action behind `role`.
const MenuAction& menu_action(MenuRole role);

// The menu bar, its first submenu titled with the product's name.
std::vector<Submenu> menu_bar(std::string_view product_name);

}  // namespace orvalis
