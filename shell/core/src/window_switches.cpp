#include "core/window_switches.h"

#include "core/download_origin.h"

namespace orvalis {

bool developer_extras_enabled(const WindowSpec& window) { return window.devtools; }

Result<void> admit_download(const WindowSpec& window, bool from_app_view, std::string_view uri,
                            const Origins& origins) {
  if (!window.accept_downloads) return Error{"the window does not accept downloads"};
  if (!from_app_view) return Error{"not started by the app's window"};
  if (!is_own_download_uri(uri, origins)) return Error{"not made by the app's own page"};
  return {};
}

}  // namespace orvalis
