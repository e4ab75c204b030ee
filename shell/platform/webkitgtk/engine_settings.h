#pragma once

#include "compat.h"

#include "core/app_config.h"

namespace orvalis::webkitgtk {

// The view's settings: every engine feature the page does not use and that
// could reach past the window (devices, network, storage, other windows,
// inspection) is off, each named explicitly rather than left to a default
// that another engine version may change. The developer extras follow the
// window's devtools switch. Returns a new reference.
WebKitSettings* create_engine_settings(const WindowSpec& window);

}  // namespace orvalis::webkitgtk
