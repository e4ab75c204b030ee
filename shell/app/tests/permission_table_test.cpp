/*
 * Checks the permission table from both sides: that each listed command is well formed and allowed
 * for its window, and that names outside the list are refused.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "app/permissions.h"

namespace orvalis {
namespace {

// One pass over the table collects a count per area and a set of names, which are compared with
// the expected totals afterwards.
TEST(PermissionTable, Holds92FrameworkCommandsInNineAreasForMainOnly) {
  const PermissionTable table = make_permission_table();
  EXPECT_EQ(table.window, "main");
  EXPECT_TRUE(table.app_commands_unchecked);

  std::map<std::string_view, int> per_area;
  std::set<std::string_view> names;
  for (const FrameworkPermission& p : table.commands) {
    ++per_area[p.area];
    names.insert(p.command);
    const std::string prefix = "plugin:" + std::string(p.area) + "|";
    EXPECT_TRUE(p.command.starts_with(prefix) && p.command.size() > prefix.size()) << p.command;
    EXPECT_TRUE(table.allows(p.command, "main")) << p.command;
    // The window label is compared exactly too: another label, a capitalised one and an empty one
    // are all refused.
    EXPECT_FALSE(table.allows(p.command, "other")) << p.command;
    EXPECT_FALSE(table.allows(p.command, "Main")) << p.command;
    EXPECT_FALSE(table.allows(p.command, "")) << p.command;
  }
  const std::map<std::string_view, int> expected = {
      {"window", 28}, {"menu", 22}, {"tray", 12},   {"app", 8},       {"path", 8},
      {"image", 5},   {"event", 4}, {"webview", 4}, {"resources", 1},
  };
  EXPECT_EQ(per_area, expected);
  EXPECT_EQ(table.commands.size(), 92u);
  // A set keeps one copy of equal names, so 92 here as well as in the list means there are no
  // duplicates.
  EXPECT_EQ(names.size(), 92u);
}

TEST(PermissionTable, AllowsNothingUnlisted) {
  const PermissionTable table = make_permission_table();
  // Includes the app's own command, which the table does not list, a bare area prefix and a name
  // without "plugin:".
  for (std::string_view name :
       {"local_security_posture", "plugin:window|INNER_SIZE", "plugin:window|inner_size ", "plugin:window|",
        "plugin:fs|read_file", "plugin:shell|open", "window|inner_size", ""}) {
    EXPECT_FALSE(table.allows(name, "main")) << name;
  }
}

}  // namespace
}  // namespace orvalis
