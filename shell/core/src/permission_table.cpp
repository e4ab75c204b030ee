/*
 * Allows a command for the table's one window only, and only if an entry's command equals it
 * exactly.
 */
#include "core/permission_table.h"

#include <algorithm>

namespace orvalis {

bool PermissionTable::allows(std::string_view command, std::string_view window_label) const {
  if (window_label != window) return false;
  return std::any_of(commands.begin(), commands.end(),
                     [command](const FrameworkPermission& p) { return p.command == command; });
}

}  // namespace orvalis
