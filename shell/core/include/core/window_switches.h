// What the window's configuration switches decide in a backend, as plain
// values: each backend applies them with its own calls, so the decisions
// are the same on every window system and are tested here.
#pragma once

#include <string_view>

#include "core/app_config.h"
#include "core/result.h"

namespace orvalis {

// The engine's developer extras: the Web Inspector and its "Inspect
// Element". On only when the window's configuration asks for developer
// tools; WebDriver automation does not need them.
bool developer_extras_enabled(const WindowSpec& window);

// Whether a download the engine started is saved: only when the window
// accepts downloads, the download comes from the app's own view, and it is
// an object URL made by the app's own page (download_origin.h). Otherwise
// the reason it is refused, as the report states it.
Result<void> admit_download(const WindowSpec& window, bool from_app_view, std::string_view uri, const Origins& origins);

}  // namespace orvalis
