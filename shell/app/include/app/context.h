// The start-up record of the application: its configuration, permissions,
// icon and the bundle made from the built page.
#pragma once

#include "core/app_context.h"

namespace orvalis {

AppContext make_app_context();

}  // namespace orvalis
