#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/menu_model.h"

namespace orvalis {
namespace {

// A submenu as a person reads it: each item's label, then its shortcut as
// the menu shows it on Linux, and "(disabled)" when it cannot be chosen;
// "--" is a separator.
std::vector<std::string> as_shown(const Submenu& submenu) {
  std::vector<std::string> lines;
  for (const MenuSection& section : submenu.sections) {
    if (!lines.empty()) lines.emplace_back("--");
    for (const MenuItem& item : section) {
      const MenuAction& action = menu_action(item.role);
      std::string line(item.label);
      if (action.has_shortcut) {
        line += " ";
        if (action.shortcut.shift) line += "Shift+";
        if (action.shortcut.primary) line += "Ctrl+";
        std::string key(action.shortcut.key);
        if (key.size() == 1) key[0] = static_cast<char>(key[0] - 'a' + 'A');
        line += key;
      }
      if (!action.enabled) line += " (disabled)";
      lines.push_back(line);
    }
  }
  return lines;
}

TEST(MenuModel, TheMenuBarAsThePageAndThePersonExpectIt) {
  const std::vector<std::pair<std::string, std::vector<std::string>>> expected = {
      {"Product", {"About", "--", "Services (disabled)", "--", "Hide", "Hide Others (disabled)", "--", "Quit Ctrl+Q"}},
      {"File", {"Close Window Ctrl+W"}},
      {"Edit",
       {"Undo Ctrl+Z", "Redo Shift+Ctrl+Z", "--", "Cut Ctrl+X", "Copy Ctrl+C", "Paste Ctrl+V", "Select All Ctrl+A"}},
      {"View", {"Toggle Full Screen F11"}},
      {"Window", {"Minimize Ctrl+M", "Zoom", "--", "Close Window Ctrl+W"}},
      {"Help", {}},
  };
  std::vector<std::pair<std::string, std::vector<std::string>>> shown;
  for (const Submenu& submenu : menu_bar("Product")) shown.emplace_back(submenu.title, as_shown(submenu));
  EXPECT_EQ(shown, expected);
}

// Only what reads or changes the page's text stays with the window; the
// rest is the application's.
TEST(MenuModel, PageActionsAreTheEditingOnes) {
  const std::set<MenuRole> editing = {MenuRole::Undo, MenuRole::Redo,  MenuRole::Cut,
                                      MenuRole::Copy, MenuRole::Paste, MenuRole::SelectAll};
  for (const MenuAction& action : menu_actions()) {
    EXPECT_EQ(action.scope == MenuScope::Page, editing.contains(action.role)) << action.name;
  }
}

TEST(MenuModel, EachActionOnceUnderItsOwnNameWithItsOwnShortcut) {
  std::set<MenuRole> roles;
  std::set<std::string_view> names;
  std::set<std::tuple<bool, bool, std::string_view>> shortcuts;
  for (const MenuAction& action : menu_actions()) {
    EXPECT_TRUE(roles.insert(action.role).second) << action.name;
    EXPECT_TRUE(names.insert(action.name).second) << action.name;
    EXPECT_EQ(&menu_action(action.role), &action) << action.name;
    if (action.has_shortcut) {
      EXPECT_TRUE(shortcuts.insert({action.shortcut.primary, action.shortcut.shift, action.shortcut.key}).second)
          << action.name;
    }
  }
  // Every item of the bar has its action.
  for (const Submenu& submenu : menu_bar("Product")) {
    for (const MenuSection& section : submenu.sections) {
      for (const MenuItem& item : section) EXPECT_TRUE(roles.contains(item.role)) << item.label;
    }
  }
}

}  // namespace
}  // namespace orvalis
