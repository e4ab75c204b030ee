/*
 * Checks which download addresses count as made by the app's own page, and in which order a
 * download is refused. The address tests run each URI against two sets of origins from support.h,
 * the shipped one and the development one. The admission test passes a window's settings, whether
 * the app's view started the download, and the URI to admit_download, then compares the exact
 * refusal text.
 */
#include "core/download_origin.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "support.h"

namespace orvalis {
namespace {

TEST(IsOwnDownloadUri, OnlyObjectUrlsOfTheAppsOwnOrigin) {
  // An own address is "blob:", an origin of the app, a slash and at least one more character:
  // ".../localhost/x" passes, ".../localhost/" does not. The rows with ".evil", ":8080", "@evil"
  // and "localhostx" all begin with the right origin, so a prefix match without the slash would
  // let them in.
  const struct {
    std::string_view uri;
    bool own;
  } cases[] = {
      {"blob:orvalis://localhost/6f1c2a9e-1b7d-4c55-9a57-0e0c3f1d2b44", true},
      {"blob:orvalis://localhost/x", true},
      {"blob:orvalis://localhost/", false},
      {"blob:orvalis://localhost", false},
      {"blob:orvalis://localhost.evil/x", false},
      {"blob:orvalis://localhost:8080/x", false},
      {"blob:orvalis://localhost@evil/x", false},
      {"blob:orvalis://localhostx/x", false},
      {"blob:orvalis://other/x", false},
      {"blob:null/6f1c2a9e-1b7d-4c55-9a57-0e0c3f1d2b44", false},
      {"blob:http://127.0.0.1:9/x", false},
      {"blob:blob:orvalis://localhost/x", false},
      {"orvalis://localhost/index.html", false},
      {"orvalis://localhost/blob:orvalis://localhost/x", false},
      {"data:text/csv,a,b", false},
      {"about:blank", false},
      {"file:///etc/passwd", false},
      {"BLOB:orvalis://localhost/x", false},
      {" blob:orvalis://localhost/x", false},
      {"", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(is_own_download_uri(c.uri, test::kShippedOrigins), c.own) << c.uri;
    // The development origins must change nothing here, as no row uses the dev server's address.
    EXPECT_EQ(is_own_download_uri(c.uri, test::kDevOrigins), c.own) << c.uri;
  }
}

// The dev server's page makes the exports only where the app's origins
// name it: a development build.
TEST(IsOwnDownloadUri, DevServerObjectUrlsOnlyWithADevOrigin) {
  for (const bool dev_build : {false, true}) {
    const Origins& origins = dev_build ? test::kDevOrigins : test::kShippedOrigins;
    // The expected value is the flag itself: refused with the shipped origins, accepted with the
    // development ones.
    EXPECT_EQ(is_own_download_uri("blob:http://127.0.0.1:1420/6f1c2a9e", origins), dev_build);
    // 14200 begins with 1420, so the port has to match to its end.
    EXPECT_FALSE(is_own_download_uri("blob:http://127.0.0.1:14200/6f1c2a9e", origins));
    EXPECT_FALSE(is_own_download_uri("blob:http://127.0.0.1:1420.evil/6f1c2a9e", origins));
    EXPECT_FALSE(is_own_download_uri("http://127.0.0.1:1420/index.html", origins));
  }
}

constexpr std::string_view kOwnBlob = "blob:orvalis://localhost/3f2a";

// Every other field keeps its default, so a row's outcome depends on the accept flag alone.
WindowSpec window_accepting(bool accept_downloads) {
  WindowSpec spec{};
  spec.label = "main";
  spec.accept_downloads = accept_downloads;
  return spec;
}

TEST(AdmitDownload, OnlyAnAcceptingWindowsOwnViewAndOwnObjectUrl) {
  // The rows that break several conditions at once fix the order of the checks: first the window's
  // setting, then the view, then the address. With downloads off, a foreign view and "data:,x",
  // the reason is still the window's.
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
        admit_download(window_accepting(c.accept_downloads), c.from_app_view, c.uri, test::kShippedOrigins);
    EXPECT_EQ(admitted.ok(), c.refusal.empty());
    // The error is read only after a refusal; an admitted download has none.
    if (!admitted) {
      EXPECT_EQ(admitted.error().message, c.refusal);
    }
  }
}

}  // namespace
}  // namespace orvalis
