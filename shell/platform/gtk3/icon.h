#pragma once

#include <gdk-pixbuf/gdk-pixbuf.h>

#include "core/window_icon.h"

namespace orvalis::gtk3 {

// The application icon as a pixbuf of `size` x `size` pixels (the bitmap's
// own size when 0); nullptr if the bitmap is malformed. New reference.
GdkPixbuf* icon_pixbuf(const WindowIcon& icon, int size = 0);

}  // namespace orvalis::gtk3
