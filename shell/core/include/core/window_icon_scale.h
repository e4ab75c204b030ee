// Shrinks the app's icon to the smaller sizes a window and the icon theme
// are handed.
#pragma once

#include "core/window_icon.h"

namespace orvalis {

// Box filter: every target pixel is the area-weighted mean of the source
// pixels it covers, averaged with premultiplied alpha so that the transparent
// background does not darken the disc's rim. Works for any target size up to
// the source size (512 -> 48 covers 10 2/3 source pixels per target pixel).
// The full size passes through unchanged, so the 512 px file holds exactly
// the bitmap the window uses.
WindowIcon scale_box(const WindowIcon& source, int size);

}  // namespace orvalis
