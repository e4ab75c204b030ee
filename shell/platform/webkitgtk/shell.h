// Everything the engine's and the toolkit's callbacks of one running
// application need. Owned by the stack frame of run_application
// (application.h) and handed to signal handlers as user data; it outlives
// the event loop and so every callback. The application and the window
// are named by the types GTK 3 and GTK 4 share; the calls in which the two
// differ are the toolkit layer's.
#pragma once

#include <memory>

#include "compat.h"
#include "core/app_context.h"
#include "core/command_dispatch.h"
#include "core/config_rules.h"
#include "core/download_tracker.h"
#include "core/page_load.h"

namespace orvalis::webkitgtk {

struct Shell {
  CommandHandler handler;
  AppContext context;
  GtkApplication* app = nullptr;
  GtkWindow* window = nullptr;    // the window `main`, while it exists
  WebKitWebView* view = nullptr;  // its web view, while it exists
  // Every download from start to file or report; the engine's download
  // objects may outlive the shell, so they hold it weakly.
  std::shared_ptr<DownloadTracker> downloads = nullptr;
  // Whether a crashed web process of the view is replaced.
  ReloadGate reload = {};

  // platform::run starts only with a record that has one.
  const WindowSpec& main_window() const { return *orvalis::main_window(context.config); }
};

}  // namespace orvalis::webkitgtk
