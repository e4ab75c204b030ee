// What a window-system backend provides to start-up. One implementation per
// backend (platform/gtk3 with platform/webkitgtk today); the core never
// includes a backend header.
#pragma once

#include "core/app_context.h"
#include "core/command_dispatch.h"
#include "core/result.h"
#include "core/startup.h"

namespace orvalis::platform {

// Builds the application on the window system: default menu, the page
// scheme backed by the context's asset bundle, the window `main`, the bridge
// and downloads; then runs the event loop until the last window closes or
// Quit. An error if the application cannot run (no display, ...).
Result<void> run(CommandHandler handler, AppContext context);

}  // namespace orvalis::platform
