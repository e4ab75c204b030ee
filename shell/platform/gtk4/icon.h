#pragma once

#include <gtk/gtk.h>

#include "core/window_icon.h"

namespace orvalis::gtk4 {

// The application icon as a texture of `size` x `size` pixels (the
// bitmap's own size when 0); nullptr if the bitmap is malformed. New
// reference.
GdkTexture* icon_texture(const WindowIcon& icon, int size = 0);

// Hands the window the app's own icon in the sizes of kWindowIconSizes
// (_NET_WM_ICON on X11), as GTK 3 does: GTK 4 itself takes a window's icon
// only from the icon theme, where a build run from its build tree has
// none. `icon` must outlive the window.
void show_icon(GtkWindow* window, const WindowIcon& icon);

}  // namespace orvalis::gtk4
