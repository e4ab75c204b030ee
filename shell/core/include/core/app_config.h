// The configuration record of the shell: the application, its one window and
// its package metadata. The core reads it; the app (app/config.h) fills it
// with constants, nothing is read at run time.
//
// Every field is read by the core or a backend, except these, kept so that
// the record stays whole; on Linux they have no effect, and each states what
// the app does:
//
// - WindowSpec::maximizable, minimizable: GTK 3 has no switch for either;
//   the window manager offers both to every normal window.
// - WindowSpec::transparent (off), shadow (on): a GTK 3 window is opaque,
//   and its shadow is the window manager's (or GTK's own around client-side
//   decorations), not the app's to draw.
// - WindowSpec::content_protected (off): Linux has no protection from
//   screen capture to ask for.
// - WindowSpec::accept_first_mouse: a macOS behaviour; on Linux the first
//   click on an inactive window always reaches it.
// - WindowSpec::zoom_hotkeys_enabled (off): WebKitGTK binds no zoom keys.
// - WindowSpec::incognito (on): the web context is always ephemeral, so a
//   run keeps nothing (docs/SECURITY.md); no backend offers another.
// - AppConfig::version: the same as PackageIdentity::version, which the
//   About window and the automation session report.
// - AppConfig::csp_dev_policy (off): no separate policy; the development
//   build serves its page from the dev server, with the server's headers.
// - AppConfig::isolation_layer (on): the bridge's relay always runs in a
//   script world of its own, out of the page's reach (core/bridge_scripts.h).
// - AppConfig::freeze_prototype, global_api_object, private_window_apis
//   (all off): the shell injects no such script and exposes no such object
//   or window API.
// - AppConfig::frontend_dist: read by the build (ORVALIS_DIST_DIR), which
//   embeds that folder; nothing is read from it at run time.
// - PackageIdentity::authors, description, package_name: the package's
//   files (shell/packaging/) state them; the running app shows none.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/origin.h"

namespace orvalis {

struct Rgb {
  std::uint8_t red, green, blue;
};

// The window `main`. Sizes are logical pixels.
struct WindowSpec {
  std::string_view label;
  bool create_at_startup;
  std::string_view title;
  std::string_view page;  // relative to the shell's page origin
  double width, height;
  double min_width, min_height;
  bool resizable, maximizable, minimizable, closable;
  bool fullscreen, maximized, visible;
  bool focus, focusable;
  bool decorations, transparent, shadow;
  bool always_on_top, always_on_bottom, visible_on_all_workspaces;
  bool content_protected, skip_taskbar, accept_first_mouse;
  bool drag_drop_enabled;
  bool zoom_hotkeys_enabled;
  bool devtools;
  bool incognito;
  bool accept_downloads;
  // What the window and its view show from the moment the window maps
  // until the page's first paint: the page's own background, so that no
  // other colour flashes in between.
  Rgb page_background;
};

struct AppConfig {
  std::string_view product_name;
  std::string_view version;
  std::string_view identifier;  // reverse-DNS application id
  std::vector<WindowSpec> windows;
  std::string_view csp;
  bool csp_dev_policy;  // false: no separate development policy
  bool csp_add_hashes;  // add hash sources to every served document
  bool freeze_prototype;
  bool isolation_layer;
  bool global_api_object;
  bool private_window_apis;
  std::string_view dev_url;        // page source in development; empty in any other build
  Origins origins;                 // the page's own origin and, with dev_url, the dev server's
  std::string_view frontend_dist;  // page source in release, relative to shell/
};

struct PackageIdentity {
  std::string_view name;
  std::string_view version;
  std::string_view authors;
  std::string_view description;
  std::string_view package_name;
};

}  // namespace orvalis
