#pragma once

#include "webkitgtk/menu_actions.h"

namespace orvalis::gtk3 {

// The menu's window calls as GTK 3 makes them (webkitgtk/menu_actions.h).
const webkitgtk::WindowOperations& window_operations();

}  // namespace orvalis::gtk3
