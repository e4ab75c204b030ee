// Everything the GTK callbacks of one running application need. Owned by
// the stack frame of platform::run and handed to signal handlers as
// user data; it outlives the event loop and so every callback.
#pragma once

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <memory>

#include "core/app_context.h"
#include "core/command_dispatch.h"
#include "core/download_tracker.h"

namespace orvalis::gtk {

struct Shell {
  CommandHandler handler;
  AppContext context;
  GtkApplication* app = nullptr;
  GtkWindow* window = nullptr;    // the window `main`, while it exists
  WebKitWebView* view = nullptr;  // its web view, while it exists
  // Every download from start to file or report; the engine's download
  // objects may outlive the shell, so they hold it weakly.
  std::shared_ptr<DownloadTracker> downloads = nullptr;

  const WindowSpec& main_window() const { return context.config.windows.front(); }
};

}  // namespace orvalis::gtk
