// WebDriver support. Compiled in only for test builds (ORVALIS_AUTOMATION);
// in a shipped build these do nothing.
#pragma once

#include "compat.h"

#include "shell.h"

namespace orvalis::webkitgtk {

// Whether this build has it (decided in automation.cpp alone).
gboolean automation_compiled_in();

// Lets WebKitWebDriver start a session that drives the window `main`.
void allow_automation(WebKitWebContext* web_context, Shell& shell);

// How the toolkit ends a window: GTK 3 and GTK 4 name the call differently.
using DestroyWindow = void (*)(GtkWindow* window);

// Ends the window when the driver closes it (session deleted).
void close_on_automation_request(WebKitWebView* view, GtkWindow* window, DestroyWindow destroy);

}  // namespace orvalis::webkitgtk
