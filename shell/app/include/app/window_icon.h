// The app's icon, drawn from fixed geometry: 512x512 RGBA, no
// anti-aliasing.
#pragma once

#include "core/window_icon.h"

namespace orvalis {

WindowIcon render_window_icon();

}  // namespace orvalis
