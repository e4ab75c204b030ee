/*
 * Checks two policies: which engine features are turned off, and what remains of a proposed
 * context menu. The menu test compares lists in which a number is the position of an item in the
 * proposed menu and an empty optional is a separator.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/editing_menu.h"
#include "core/engine_features.h"

namespace orvalis {
namespace {

// Every feature the core names is one the app turns off: none is named and
// then left on, and none is listed twice.
TEST(EngineFeatures, EveryNamedFeatureIsOffOnce) {
  const auto off = engine_features_off();
  // Walks the enum by number, so ConsoleToStandardOutput has to stay the last enumerator and the
  // values must have no gaps; a feature added after it would go unchecked.
  for (int value = 0; value <= static_cast<int>(EngineFeature::ConsoleToStandardOutput); ++value) {
    const auto feature = static_cast<EngineFeature>(value);
    EXPECT_EQ(std::count(off.begin(), off.end(), feature), 1) << value;
  }
}

constexpr ContextMenuEntry kSeparator{true, ContextMenuAction::Other};
constexpr ContextMenuEntry item(ContextMenuAction action) { return {false, action}; }

TEST(EditingMenu, KeepsEditingItemsAndTheSeparatorsBetweenTheirGroups) {
  using A = ContextMenuAction;
  const ShownEntry sep = std::nullopt;
  // In the text field's menu, items 2 to 5 and 7 stay. The separator at 6 stands between them and
  // is kept; those at 1 and 8 have shown items on one side only and go.
  struct Case {
    const char* name;
    std::vector<ContextMenuEntry> proposed;
    std::vector<ShownEntry> shown;
  } cases[] = {
      {"nothing proposed", {}, {}},
      {"nothing to edit", {item(A::Other), kSeparator, item(A::Other)}, {}},
      {"every editing action",
       {item(A::Cut), item(A::Copy), item(A::Paste), item(A::PasteAsPlainText), item(A::Delete), item(A::SelectAll)},
       {0, 1, 2, 3, 4, 5}},
      {"a text field's menu",
       {item(A::Other), kSeparator, item(A::Cut), item(A::Copy), item(A::Paste), item(A::Delete), kSeparator,
        item(A::SelectAll), kSeparator, item(A::Other)},
       {2, 3, 4, 5, sep, 7}},
      {"no separator at the start or the end", {kSeparator, item(A::Copy), kSeparator}, {1}},
      {"one separator for a run of them", {item(A::Copy), kSeparator, kSeparator, item(A::SelectAll)}, {0, sep, 3}},
      {"a separated group that lost every item",
       {item(A::Copy), kSeparator, item(A::Other), item(A::Paste)},
       {0, sep, 3}},
      {"one separator before a group, not before each item",
       {item(A::Copy), kSeparator, item(A::Paste), item(A::SelectAll)},
       {0, sep, 2, 3}},
      {"others removed from within a group", {item(A::Cut), item(A::Other), item(A::Copy)}, {0, 2}},
  };
  for (const Case& c : cases) EXPECT_EQ(editing_menu(c.proposed), c.shown) << c.name;
}

}  // namespace
}  // namespace orvalis
