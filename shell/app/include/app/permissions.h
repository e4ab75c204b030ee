// What the page of the window `main` may call: the app's permission table.
#pragma once

#include "core/permission_table.h"

namespace orvalis {

PermissionTable make_permission_table();

}  // namespace orvalis
