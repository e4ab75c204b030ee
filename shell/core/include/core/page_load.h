// What the window loads and when it loads it again: the same on every
// window system, so a backend only turns these answers into engine calls.
#pragma once

#include <string>

#include "core/app_config.h"

namespace orvalis {

// The address the window's view loads: the dev server's page in a
// development build (hot-reloaded), otherwise the window's page on the
// shell's own origin.
std::string page_url(const AppConfig& config, const WindowSpec& window);

// Whether a web process that ended is replaced by loading the page anew.
// A crashed web process would leave the window blank; but a page that
// crashes its process at once must not restart it in a loop, so one reload
// is allowed per load that finished. A process the app itself ended is
// never replaced.
class ReloadGate {
 public:
  // The page finished loading: the next crash may reload it once.
  void load_finished() { may_reload_ = true; }

  // The web process ended; true when the page is to be loaded again.
  bool process_ended(bool ended_by_app) {
    if (ended_by_app || !may_reload_) return false;
    may_reload_ = false;
    return true;
  }

 private:
  bool may_reload_ = false;
};

}  // namespace orvalis
