#include "app/config.h"
#include "support.h"

namespace orvalis::test {

// The shared serving tests run here with the app's own configuration.
AppConfig page_config() { return make_app_config(); }

}  // namespace orvalis::test
