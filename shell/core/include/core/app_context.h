// The start-up record, built once on the context-creation thread.
#pragma once

#include "core/app_config.h"
#include "core/asset_bundle.h"
#include "core/permission_table.h"
#include "core/window_icon.h"

namespace orvalis {

struct AppContext {
  AppConfig config;
  PackageIdentity package;
  PermissionTable permissions;
  const AssetBundle* assets;
  WindowIcon icon;
};

}  // namespace orvalis
