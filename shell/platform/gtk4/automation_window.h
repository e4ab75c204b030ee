#pragma once

#include <gtk/gtk.h>

#include "webkitgtk/compat.h"

namespace orvalis::gtk4 {

// Ends the window when the driver closes it (session deleted). Does nothing
// in a shipped build, which has no driver.
void close_on_automation_request(WebKitWebView* view, GtkWindow* window);

}  // namespace orvalis::gtk4
