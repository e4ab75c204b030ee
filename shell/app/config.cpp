/*
 * Builds the configuration and package records out of constants. The window made by main_window
 * becomes the sole entry in the window list of make_app_config. Version, identifier, page
 * background and the dev addresses come from the build namespace and so follow the build, while
 * the other values are fixed here. Nothing is cached, so each call makes a fresh record.
 */
#include "app/config.h"

#include "app/build_facts.h"

namespace orvalis {
namespace {

WindowSpec main_window() {
  // Designated initialisers must follow the order in which WindowSpec declares its members, so a
  // new setting goes in at its declared place. The label has to equal the window name in the
  // permission table, which grants its commands to `main`.
  return WindowSpec{
      .label = "main",
      .create_at_startup = true,
      .title = "Orvalis",
      .page = "index.html",
      .width = 1280,
      .height = 860,
      .min_width = 1024,
      .min_height = 720,
      .resizable = true,
      .maximizable = true,
      .minimizable = true,
      .closable = true,
      .fullscreen = false,
      .maximized = false,
      .visible = true,
      .focus = true,
      .focusable = true,
      .decorations = true,
      .transparent = false,
      .shadow = true,
      .always_on_top = false,
      .always_on_bottom = false,
      .visible_on_all_workspaces = false,
      .content_protected = false,
      .skip_taskbar = false,
      .accept_first_mouse = false,
      .drag_drop_enabled = false,  // the view takes no drops
      .zoom_hotkeys_enabled = false,
      .devtools = false,
      .incognito = true,  // the web context is ephemeral
      .accept_downloads = true,
      .page_background = build::kPageBackground,
  };
}

}  // namespace

AppConfig make_app_config() {
  // The tests compare the policy text character for character and check its length of 93, so an
  // edit to it needs the same edit there.
  return AppConfig{
      .product_name = "Orvalis",
      .version = build::kVersion,
      .identifier = build::kApplicationId,
      .windows = {main_window()},
      .csp = "default-src 'self'; img-src 'self' data:; style-src 'self' 'unsafe-inline'; script-src 'self'",
      .csp_dev_policy = false,
      .csp_add_hashes = true,
      .freeze_prototype = false,
      .isolation_layer = true,  // the bridge's relay runs in an isolated world
      .global_api_object = false,
      .private_window_apis = false,
      .dev_url = build::kDevServerUrl,  // empty unless built for make dev
      .origins = {.page = "orvalis://localhost", .dev = build::kDevServerOrigin},
      .frontend_dist = "../dist",
  };
}

PackageIdentity make_package_identity() {
  return PackageIdentity{
      .name = "Orvalis",
      .version = build::kVersion,
      .authors = "Orvalis",
      .description = "Local-only desktop investing simulation app.",
      .package_name = "orvalis",
  };
}

}  // namespace orvalis
