#include <gtest/gtest.h>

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
}

}  // namespace
}  // namespace orvalis
