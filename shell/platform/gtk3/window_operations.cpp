#include "window_operations.h"

#include "core/window_icon.h"
#include "icon.h"
#include "webkitgtk/about_dialog.h"

namespace orvalis::gtk3 {
namespace {

using webkitgtk::Shell;

void show_about(const Shell& shell) {
  GdkPixbuf* logo = icon_pixbuf(shell.context.icon, kAboutLogoSize);
  webkitgtk::show_about_dialog(shell, logo);
  if (logo) g_object_unref(logo);
}

// GTK 3 knows full screen only from the window system's state of the
// realized window.
gboolean is_full_screen(GtkWindow* window) {
  GdkWindow* gdk_window = gtk_widget_get_window(GTK_WIDGET(window));
  return gdk_window && (gdk_window_get_state(gdk_window) & GDK_WINDOW_STATE_FULLSCREEN);
}

constexpr webkitgtk::WindowOperations kWindowOperations{
    .show_about = show_about,
    .minimize = gtk_window_iconify,
    .is_full_screen = is_full_screen,
};

}  // namespace

const webkitgtk::WindowOperations& window_operations() { return kWindowOperations; }

}  // namespace orvalis::gtk3
