/*
 * Wraps raw RGBA pixels in a pixbuf and scales it on request.
 */
#include "icon.h"

namespace orvalis::gtk3 {

GdkPixbuf* icon_pixbuf(const WindowIcon& icon, int size) {
  const gsize length = icon.rgba.size();
  // Rows are unpadded: 32 x 32 pixels need exactly 4096 bytes.
  if (icon.width <= 0 || icon.height <= 0 || length != static_cast<gsize>(icon.width) * icon.height * 4) return nullptr;
  // Copies the pixels, so the pixbuf can outlive the icon.
  GBytes* bytes = g_bytes_new(icon.rgba.data(), length);
  GdkPixbuf* full =
      gdk_pixbuf_new_from_bytes(bytes, GDK_COLORSPACE_RGB, TRUE, 8, icon.width, icon.height, icon.width * 4);
  g_bytes_unref(bytes);
  if (size <= 0 || (size == icon.width && size == icon.height)) return full;
  GdkPixbuf* scaled = gdk_pixbuf_scale_simple(full, size, size, GDK_INTERP_BILINEAR);
  g_object_unref(full);
  return scaled;
}

}  // namespace orvalis::gtk3
