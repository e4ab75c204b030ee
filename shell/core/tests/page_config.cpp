#include "support.h"

namespace orvalis::test {

// The app's page settings, copied: the core is tested without the app's
// configuration, which app/tests checks against its own.
AppConfig page_config() {
  return AppConfig{
      .product_name = "Fixture",
      .version = "0.0.0",
      .identifier = "io.orvalis.Fixture",
      .windows = {},
      .csp = "default-src 'self'; img-src 'self' data:; style-src 'self' 'unsafe-inline'; script-src 'self'",
      .csp_dev_policy = false,
      .csp_add_hashes = true,
      .freeze_prototype = false,
      .isolation_layer = false,
      .global_api_object = false,
      .private_window_apis = false,
      .dev_url = {},
      .origins = kShippedOrigins,
      .frontend_dist = "fixture_page",
  };
}

}  // namespace orvalis::test
