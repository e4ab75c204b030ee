/*
 * Gathers configuration, package identity, permissions and a newly drawn icon into one record,
 * which points to the embedded bundle without copying it.
 */
#include "app/context.h"

#include "app/config.h"
#include "app/permissions.h"
#include "app/window_icon.h"
#include "core/asset_bundle.h"

namespace orvalis {

AppContext make_app_context() {
  return AppContext{
      .config = make_app_config(),
      .package = make_package_identity(),
      .permissions = make_permission_table(),
      .assets = &embedded_asset_bundle(),
      .icon = render_window_icon(),
  };
}

}  // namespace orvalis
