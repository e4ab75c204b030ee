/*
 * Turns the app's RGBA bitmap into GDK textures and hands them to the window's surface as its icon
 * list. The window carries a pointer to the bitmap, not a copy, and the realize and theme handlers
 * build the list from it anew each time.
 */
#include "icon.h"

#include "core/window_icon_scale.h"

namespace orvalis::gtk4 {
namespace {

void set_icon_list(GtkWindow* window, const WindowIcon& icon) {
  GdkSurface* surface = gtk_native_get_surface(GTK_NATIVE(window));
  if (!surface || !GDK_IS_TOPLEVEL(surface)) return;
  GList* list = nullptr;
  for (int size : kWindowIconSizes) {
    if (GdkTexture* texture = icon_texture(icon, size)) list = g_list_append(list, texture);
  }
  gdk_toplevel_set_icon_list(GDK_TOPLEVEL(surface), list);
  // The list owns the reference each texture came with, so nodes and textures are released
  // together.
  g_list_free_full(list, g_object_unref);
}

// GTK sets the surface's icons from the theme as it realizes the window
// and again whenever the theme changes; these handlers run after it.
void on_realize(GtkWidget* window, gpointer icon) {
  set_icon_list(GTK_WINDOW(window), *static_cast<const WindowIcon*>(icon));
}

void on_theme_changed(GtkIconTheme*, gpointer window) {
  if (gtk_widget_get_realized(GTK_WIDGET(window)))
    on_realize(GTK_WIDGET(window), g_object_get_data(G_OBJECT(window), "orvalis-icon"));
}

}  // namespace

GdkTexture* icon_texture(const WindowIcon& icon, int size) {
  const gsize length = icon.rgba.size();
  // Four bytes per pixel: a 16 x 16 bitmap must hold exactly 1024 bytes. The cast comes first so
  // that the product is computed in gsize rather than int.
  if (icon.width <= 0 || icon.height <= 0 || length != static_cast<gsize>(icon.width) * icon.height * 4) return nullptr;
  const WindowIcon scaled = size > 0 ? scale_box(icon, size) : icon;
  GBytes* bytes = g_bytes_new(scaled.rgba.data(), scaled.rgba.size());
  GdkTexture* texture = gdk_memory_texture_new(scaled.width, scaled.height, GDK_MEMORY_R8G8B8A8, bytes,
                                               static_cast<gsize>(scaled.width) * 4);
  // The bytes are a copy of the pixels and the texture keeps its own reference to them, so
  // `scaled` may end here.
  g_bytes_unref(bytes);
  return texture;
}

void show_icon(GtkWindow* window, const WindowIcon& icon) {
  auto* data = const_cast<WindowIcon*>(&icon);  // only read
  g_object_set_data(G_OBJECT(window), "orvalis-icon", data);
  g_signal_connect(window, "realize", G_CALLBACK(on_realize), data);
  GtkIconTheme* theme = gtk_icon_theme_get_for_display(gtk_widget_get_display(GTK_WIDGET(window)));
  g_signal_connect_object(theme, "changed", G_CALLBACK(on_theme_changed), window, G_CONNECT_AFTER);
  // A window that is already realized will not emit "realize" for this surface again, so its icons
  // are set at once.
  if (gtk_widget_get_realized(GTK_WIDGET(window))) set_icon_list(window, icon);
}

}  // namespace orvalis::gtk4
