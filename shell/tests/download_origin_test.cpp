/*
 * Pins down which addresses is_own_download_uri takes for object URLs of the app's own page. The
 * first test runs one table against the shipped and the development origins, the second the dev
 * server's addresses, whose verdict depends on the origins given.
 */
#include "core/download_origin.h"

#include <gtest/gtest.h>

#include <string_view>

#include "support.h"

namespace orvalis {
namespace {

// The near misses each break one part of the match: nothing after the slash, a longer host, a
// port, a user part before another host, a second "blob:", a leading space, capitals.
TEST(IsOwnDownloadUri, OnlyObjectUrlsOfTheAppsOwnOrigin) {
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
  // Both sets of origins must give the same verdict: a development build does not loosen these
  // rows, and port 9 on the loopback address stays refused there too.
  for (const auto& c : cases) {
    EXPECT_EQ(is_own_download_uri(c.uri, test::kShippedOrigins), c.own) << c.uri;
    EXPECT_EQ(is_own_download_uri(c.uri, test::kDevOrigins), c.own) << c.uri;
  }
}

// The dev server's page makes the exports only where the app's origins
// name it: a development build.
TEST(IsOwnDownloadUri, DevServerObjectUrlsOnlyWithADevOrigin) {
  for (const bool dev_build : {false, true}) {
    const Origins& origins = dev_build ? test::kDevOrigins : test::kShippedOrigins;
    // Refused with the shipped origins, accepted with the development ones.
    EXPECT_EQ(is_own_download_uri("blob:http://127.0.0.1:1420/6f1c2a9e", origins), dev_build);
    // 14200 and "1420.evil" both begin with 1420, so comparing the origin as a bare prefix would
    // let them through.
    EXPECT_FALSE(is_own_download_uri("blob:http://127.0.0.1:14200/6f1c2a9e", origins));
    EXPECT_FALSE(is_own_download_uri("blob:http://127.0.0.1:1420.evil/6f1c2a9e", origins));
    EXPECT_FALSE(is_own_download_uri("http://127.0.0.1:1420/index.html", origins));
  }
}

}  // namespace
}  // namespace orvalis
