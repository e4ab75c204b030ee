// What a window-system backend provides to start-up. One implementation per
// backend (platform/gtk today); the core never includes a backend header.
#pragma once

#include <optional>

#include "core/app_context.h"
#include "core/command_dispatch.h"
#include "core/startup.h"

namespace orvalis::platform {

// Builds the application on the window system: default menu, the page
// scheme backed by the context's asset bundle, the window `main`, the bridge
// and downloads; then runs the event loop until the last window closes or
// Quit. Returns an error if the application cannot run (no display, ...).
std::optional<RunError> run(CommandHandler handler, AppContext context);

}  // namespace orvalis::platform
