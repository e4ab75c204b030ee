// What the window's configuration switches decide in a backend, as plain
// values: each backend applies them with its own calls, so the decisions
// are the same on every window system and are tested here.
#pragma once

#include "core/app_config.h"

namespace orvalis {

// The engine's developer extras: the Web Inspector and its "Inspect
// Element". On only when the window's configuration asks for developer
// tools; WebDriver automation does not need them.
bool developer_extras_enabled(const WindowSpec& window);

}  // namespace orvalis
