// The application's run, from the GtkApplication to the end of its event
// loop, with the calls GTK 3 and GTK 4 share; the toolkit layer hands in
// the few in which they differ.
#pragma once

#include "automation.h"
#include "compat.h"
#include "core/app_context.h"
#include "core/command_dispatch.h"
#include "core/result.h"
#include "menu_actions.h"
#include "shell.h"

namespace orvalis::webkitgtk {

// The toolkit's calls the application makes.
struct ToolkitCalls {
  // The window `main` around `view`, shown and focused.
  GtkWindow* (*create_main_window)(Shell& shell, WebKitWebView* view);
  DestroyWindow destroy_window;
  // Must outlive the run: a constant of the toolkit layer.
  const WindowOperations* window_operations;
};

// Runs the application of `context` until the last window closes or Quit:
// the menu at its startup, the window `main` with the web view at its
// activation (a second activation, the desktop asking again, shows the
// existing window), termination signals taken as Quit. Call once the
// display is open. An error when the loop ends with a non-zero status.
Result<void> run_application(CommandHandler handler, AppContext context, const ToolkitCalls& toolkit);

}  // namespace orvalis::webkitgtk
