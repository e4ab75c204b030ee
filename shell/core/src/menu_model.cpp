/*
 * Holds the fixed menu of the application in two parts joined by MenuRole. A constant table says
 * how a role behaves: its name, scope, flags and shortcut. menu_bar lays out the titles and items,
 * and each item carries just a role, so its behaviour is found through menu_action.
 */
#include "core/menu_model.h"

#include <algorithm>

namespace orvalis {
namespace {

constexpr MenuShortcut kNone{false, false, {}};

// Sets the first flag only. Redo spells its shortcut out because it shares "z" with Undo and
// differs by the second flag.
constexpr MenuShortcut primary(std::string_view key) { return {true, false, key}; }

// Services and Hide Others have nothing to act on in this desktop: they are
// shown, as the menu's shape is fixed, but disabled.
constexpr MenuAction kActions[] = {
    {MenuRole::About, "about", MenuScope::App, true, false, kNone},
    {MenuRole::Services, "services", MenuScope::App, false, false, kNone},
    {MenuRole::Hide, "hide", MenuScope::App, true, false, kNone},
    {MenuRole::HideOthers, "hide-others", MenuScope::App, false, false, kNone},
    {MenuRole::Quit, "quit", MenuScope::App, true, true, primary("q")},
    {MenuRole::CloseWindow, "close-window", MenuScope::App, true, true, primary("w")},
    {MenuRole::Undo, "undo", MenuScope::Page, true, true, primary("z")},
    {MenuRole::Redo, "redo", MenuScope::Page, true, true, {true, true, "z"}},
    {MenuRole::Cut, "cut", MenuScope::Page, true, true, primary("x")},
    {MenuRole::Copy, "copy", MenuScope::Page, true, true, primary("c")},
    {MenuRole::Paste, "paste", MenuScope::Page, true, true, primary("v")},
    {MenuRole::SelectAll, "select-all", MenuScope::Page, true, true, primary("a")},
    {MenuRole::ToggleFullScreen, "toggle-fullscreen", MenuScope::App, true, true, {false, false, "F11"}},
    {MenuRole::Minimize, "minimize", MenuScope::App, true, true, primary("m")},
    {MenuRole::Zoom, "zoom", MenuScope::App, true, false, kNone},
};

}  // namespace

// The table has static storage, so the span and the references from menu_action stay valid for the
// whole run.
std::span<const MenuAction> menu_actions() { return kActions; }

const MenuAction& menu_action(MenuRole role) {
  // The result is dereferenced directly, so a role passed here must have a row in kActions; add
  // the row together with a new role.
  return *std::find_if(std::begin(kActions), std::end(kActions),
                       [role](const MenuAction& action) { return action.role == role; });
}

std::vector<Submenu> menu_bar(std::string_view product_name) {
  using R = MenuRole;
  // Each submenu is a title and a list of item groups. Close Window stands under both File and
  // Window with the same role, so both share one action. Help has no groups.
  return {
      {product_name,
       {{{"About", R::About}},
        {{"Services", R::Services}},
        {{"Hide", R::Hide}, {"Hide Others", R::HideOthers}},
        {{"Quit", R::Quit}}}},
      {"File", {{{"Close Window", R::CloseWindow}}}},
      {"Edit",
       {{{"Undo", R::Undo}, {"Redo", R::Redo}},
        {{"Cut", R::Cut}, {"Copy", R::Copy}, {"Paste", R::Paste}, {"Select All", R::SelectAll}}}},
      {"View", {{{"Toggle Full Screen", R::ToggleFullScreen}}}},
      {"Window", {{{"Minimize", R::Minimize}, {"Zoom", R::Zoom}}, {{"Close Window", R::CloseWindow}}}},
      {"Help", {}},
  };
}

}  // namespace orvalis
