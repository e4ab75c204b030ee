#include <gtest/gtest.h>

#include <string>

#include "app/config.h"

namespace orvalis {
namespace {

TEST(CspHeader, ConfiguredPolicyIsThe93CharacterText) {
  EXPECT_EQ(make_app_config().csp,
            "default-src 'self'; img-src 'self' data:; style-src 'self' 'unsafe-inline'; script-src 'self'");
  EXPECT_EQ(make_app_config().csp.size(), 93u);
  EXPECT_TRUE(make_app_config().csp_add_hashes);
}

// Only a development build (make test-cpp-dev) knows the dev server's page.
TEST(AppConfig, DevUrlOnlyInADevelopmentBuild) {
  const bool dev_build = ORVALIS_TEST_EXPECT_DEV_BUILD;
  EXPECT_EQ(make_app_config().dev_url.empty(), !dev_build);
  // The dev server's page is the app's own only in such a build, and its
  // origin is the one the dev address names.
  const AppConfig config = make_app_config();
  EXPECT_EQ(config.origins.dev.empty(), !dev_build);
  if (dev_build) {
    EXPECT_EQ(std::string(config.origins.dev) + "/", config.dev_url);
  }
  EXPECT_EQ(config.origins.page, "orvalis://localhost");
}

}  // namespace
}  // namespace orvalis
