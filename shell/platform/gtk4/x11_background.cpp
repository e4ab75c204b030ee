/*
 * Sets the background pixel of the window's X window. The X window exists only once the GTK window
 * is realized, so the colour waits as a heap copy in a realize handler, which then fits it to the
 * visual's channel masks.
 */
#include "x11_background.h"

#include <X11/Xlib.h>
#include <gdk/x11/gdkx.h>

namespace orvalis::gtk4 {
namespace {

// One 8-bit channel placed in the bits of `mask` (a TrueColor visual's).
unsigned long channel_bits(unsigned value, unsigned long mask) {
  // Without a set bit the loop below would never end.
  if (mask == 0) return 0;
  int shift = 0;
  while (((mask >> shift) & 1UL) == 0) ++shift;
  const unsigned long top = mask >> shift;
  // Scales 0..255 to 0..top, rounded to nearest. With mask 0xf800 the shift is 11 and top is 31,
  // so 128 gives 4095 / 255 = 16, placed as 0x8000.
  return ((static_cast<unsigned long>(value) * top + 127) / 255) << shift;
}

void set_background(GtkWidget* widget, gpointer data) {
  GdkSurface* surface = gtk_native_get_surface(GTK_NATIVE(widget));
  if (!surface || !GDK_IS_X11_SURFACE(surface)) return;
  const Rgb& colour = *static_cast<const Rgb*>(data);
  Display* display = gdk_x11_display_get_xdisplay(gdk_surface_get_display(surface));
  const Window xid = gdk_x11_surface_get_xid(surface);
  XWindowAttributes attributes{};
  if (!XGetWindowAttributes(display, xid, &attributes) || !attributes.visual) return;
  const Visual& visual = *attributes.visual;
  unsigned long pixel = channel_bits(colour.red, visual.red_mask) | channel_bits(colour.green, visual.green_mask) |
                        channel_bits(colour.blue, visual.blue_mask);
  // A visual with alpha (a compositing screen's) keeps it in the bits no
  // colour has: opaque.
  if (attributes.depth == 32) pixel |= 0xffffffffUL & ~(visual.red_mask | visual.green_mask | visual.blue_mask);
  XSetWindowBackground(display, xid, pixel);
}

}  // namespace

void paint_x11_background(GtkWindow* window, Rgb colour) {
  if (!GDK_IS_X11_DISPLAY(gtk_widget_get_display(GTK_WIDGET(window)))) return;
  auto* data = new Rgb(colour);
  // The closure owns the copy and deletes it when the handler goes, at the latest with the window.
  g_signal_connect_data(
      window, "realize", G_CALLBACK(set_background), data,
      [](gpointer rgb, GClosure*) { delete static_cast<Rgb*>(rgb); }, G_CONNECT_AFTER);
  // Already realized: the handler would come too late for this X window.
  if (gtk_widget_get_realized(GTK_WIDGET(window))) set_background(GTK_WIDGET(window), data);
}

}  // namespace orvalis::gtk4
