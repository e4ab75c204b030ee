/*
 * Checks the two decisions taken from a window's switches: whether developer extras are on, and
 * whether a download is admitted. window_with builds the WindowSpec for both, and the download
 * table also fixes which refusal is reported when several apply.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/window_switches.h"
#include "support.h"

namespace orvalis {
namespace {

// An address that passes, so a row using it can be refused only for its switch or its view.
constexpr std::string_view kOwnBlob = "blob:orvalis://localhost/3f2a";

WindowSpec window_with(bool devtools, bool accept_downloads) {
  WindowSpec spec{};
  spec.label = "main";
  spec.devtools = devtools;
  spec.accept_downloads = accept_downloads;
  return spec;
}

TEST(DeveloperExtras, FollowTheWindowsDevtoolsSwitch) {
  EXPECT_FALSE(developer_extras_enabled(window_with(false, true)));
  EXPECT_TRUE(developer_extras_enabled(window_with(true, true)));
}

// The reasons rank as switch, view, address. With downloads off, another view and "data:,x", all
// three apply and the switch is reported; turn downloads on and the same row names the view.
TEST(AdmitDownload, OnlyAnAcceptingWindowsOwnViewAndOwnObjectUrl) {
  struct Case {
    const char* name;
    bool accept_downloads;
    bool from_app_view;
    std::string_view uri;
    std::string refusal;  // empty: saved
  } cases[] = {
      {"the app's own export", true, true, kOwnBlob, ""},
      {"downloads turned off", false, true, kOwnBlob, "the window does not accept downloads"},
      {"turned off wins over every other reason", false, false, "data:,x", "the window does not accept downloads"},
      {"another view", true, false, kOwnBlob, "not started by the app's window"},
      {"another view and another page", true, false, "data:,x", "not started by the app's window"},
      {"a data: URL", true, true, "data:text/csv,a", "not made by the app's own page"},
      {"the app's own address", true, true, "orvalis://localhost/index.html", "not made by the app's own page"},
      {"an opaque origin's object URL", true, true, "blob:null/3f2a", "not made by the app's own page"},
      {"no address at all", true, true, "", "not made by the app's own page"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Result<void> admitted =
        admit_download(window_with(false, c.accept_downloads), c.from_app_view, c.uri, test::kShippedOrigins);
    EXPECT_EQ(admitted.ok(), c.refusal.empty());
    // The message exists only on a refusal. An admitted row is settled by the check above, which
    // expects success exactly when `refusal` is empty.
    if (!admitted) {
      EXPECT_EQ(admitted.error().message, c.refusal);
    }
  }
}

}  // namespace
}  // namespace orvalis
