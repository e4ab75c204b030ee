#include <gtest/gtest.h>

#include <string_view>

#include "core/navigation_rule.h"

namespace orvalis {
namespace {

constexpr std::string_view kPage = "orvalis://localhost";
constexpr std::string_view kDev = "http://127.0.0.1:1420";

struct Case {
  std::string_view uri;
  bool shipped;  // allowed in a build without a dev server
  bool dev;      // allowed in a development build
};

constexpr Case kCases[] = {
    // The app's own pages and the frames and object URLs they make.
    {"orvalis://localhost", true, true},
    {"orvalis://localhost/", true, true},
    {"orvalis://localhost/index.html", true, true},
    {"orvalis://localhost/index.html?x=1#top", true, true},
    {"orvalis://localhost?x", true, true},
    {"orvalis://localhost#x", true, true},
    {"about:blank", true, true},
    {"about:srcdoc", true, true},
    {"blob:orvalis://localhost/5f0c2c1e-8a5e-4a53-9a55-2f4b8e1d7c10", true, true},
    // The dev server's pages count only in a development build.
    {"http://127.0.0.1:1420/", false, true},
    {"http://127.0.0.1:1420/src/main.tsx?t=1", false, true},
    {"blob:http://127.0.0.1:1420/5f0c2c1e", false, true},
    // Other hosts of the scheme, look-alike hosts, ports and user parts.
    {"orvalis://other/index.html", false, false},
    {"orvalis://localhost.evil/index.html", false, false},
    {"orvalis://localhost@evil/index.html", false, false},
    {"orvalis://localhost:1/index.html", false, false},
    {"orvalis://localhostx/", false, false},
    {"ORVALIS://LOCALHOST/index.html", false, false},
    {"orvalis:/localhost/index.html", false, false},
    {"orvalis:localhost", false, false},
    {"http://127.0.0.1:14200/", false, false},
    {"http://127.0.0.1:1420.evil/", false, false},
    {"http://127.0.0.1:1420@evil/", false, false},
    // Everything a drop, a link or a script could bring.
    {"file:///etc/passwd", false, false},
    {"file:///tmp/page.html", false, false},
    {"http://127.0.0.1:8080/", false, false},
    {"https://example.com/", false, false},
    {"data:text/html,<p>x</p>", false, false},
    {"javascript:alert(1)", false, false},
    {"about:config", false, false},
    {"about:blank#x", false, false},
    {"about:srcdocx", false, false},
    {"blob:null/5f0c2c1e", false, false},
    {"blob:http://127.0.0.1:8080/5f0c2c1e", false, false},
    {"blob:orvalis://other/5f0c2c1e", false, false},
    {"blob:blob:orvalis://localhost/5f0c2c1e", false, false},
    {"blob:", false, false},
    {"view-source:orvalis://localhost/index.html", false, false},
    {"ws://127.0.0.1:1420/", false, false},
    {"", false, false},
    {" orvalis://localhost/", false, false},
};

TEST(NavigationRule, ShowsOnlyTheAppsOwnPagesInAShippedBuild) {
  for (const Case& c : kCases) {
    EXPECT_EQ(may_show_in_window(c.uri, {.page = kPage, .dev = {}}), c.shipped) << c.uri;
  }
}

TEST(NavigationRule, AddsTheDevServersPagesInADevelopmentBuild) {
  for (const Case& c : kCases) {
    EXPECT_EQ(may_show_in_window(c.uri, {.page = kPage, .dev = kDev}), c.dev) << c.uri;
  }
}

TEST(NavigationRule, AnEmptyOriginAllowsNothingOfItsOwn) {
  EXPECT_FALSE(may_show_in_window("x", {}));
  EXPECT_FALSE(may_show_in_window("blob:x", {}));
  EXPECT_FALSE(may_show_in_window("/index.html", {}));
}

}  // namespace
}  // namespace orvalis
