/*
 * Checks that developer_extras_enabled follows the window's devtools flag in both positions.
 */
#include <gtest/gtest.h>

#include "core/window_switches.h"

namespace orvalis {
namespace {

WindowSpec window_with(bool devtools) {
  // Value-initialised, so no field left unset here is indeterminate.
  WindowSpec spec{};
  spec.label = "main";
  spec.devtools = devtools;
  return spec;
}

TEST(DeveloperExtras, FollowTheWindowsDevtoolsSwitch) {
  EXPECT_FALSE(developer_extras_enabled(window_with(false)));
  EXPECT_TRUE(developer_extras_enabled(window_with(true)));
}

}  // namespace
}  // namespace orvalis
