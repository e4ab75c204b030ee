// WebDriver support. Compiled in only for test builds (ORVALIS_AUTOMATION);
// in a shipped build these do nothing.
#pragma once

#include <webkit2/webkit2.h>

#include "shell.h"

namespace orvalis::gtk {

constexpr gboolean automation_compiled_in() {
#ifdef ORVALIS_AUTOMATION
  return TRUE;
#else
  return FALSE;
#endif
}

// Lets WebKitWebDriver start a session that drives the window `main`.
void allow_automation(WebKitWebContext* web_context, Shell& shell);

// Ends the window when the driver closes it (session deleted).
void close_on_automation_request(WebKitWebView* view, GtkWindow* window);

}  // namespace orvalis::gtk
