// The application's configuration: the values of the core's configuration
// record (core/app_config.h) for Orvalis, all constants.
#pragma once

#include "core/app_config.h"

namespace orvalis {

AppConfig make_app_config();
PackageIdentity make_package_identity();

}  // namespace orvalis
