#include "core/window_switches.h"

namespace orvalis {

bool developer_extras_enabled(const WindowSpec& window) { return window.devtools; }

}  // namespace orvalis
