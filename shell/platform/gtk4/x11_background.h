#pragma once

#include <gtk/gtk.h>

#include "core/app_config.h"

namespace orvalis::gtk4 {

// On X11 the server paints a window's own background as it maps it, before
// the toolkit's first frame; GTK 4's window showed black there until GTK
// drew. Gives the window's X window `colour` as its background once it is
// realized, so the map already shows the page's colour. Does nothing on
// another display (Wayland shows a surface only with its first frame).
void paint_x11_background(GtkWindow* window, Rgb colour);

}  // namespace orvalis::gtk4
