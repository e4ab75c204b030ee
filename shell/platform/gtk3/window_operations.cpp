#include "window_operations.h"

#include <string>

#include "core/window_icon.h"
#include "icon.h"

namespace orvalis::gtk3 {
namespace {

using webkitgtk::Shell;

void show_about(const Shell& shell) {
  const std::string name(shell.context.package.name);
  const std::string version(shell.context.package.version);
  GdkPixbuf* logo = icon_pixbuf(shell.context.icon, kAboutLogoSize);
  gtk_show_about_dialog(shell.window, "program-name", name.c_str(), "version", version.c_str(), "logo", logo, nullptr);
  if (logo) g_object_unref(logo);
}

void minimize(GtkWindow* window) { gtk_window_iconify(window); }

bool has_state(GtkWindow* window, GdkWindowState state) {
  GdkWindow* gdk_window = gtk_widget_get_window(GTK_WIDGET(window));
  return gdk_window && (gdk_window_get_state(gdk_window) & state);
}

void toggle_full_screen(GtkWindow* window) {
  if (has_state(window, GDK_WINDOW_STATE_FULLSCREEN)) gtk_window_unfullscreen(window);
  else gtk_window_fullscreen(window);
}

constexpr webkitgtk::WindowOperations kWindowOperations{
    .show_about = show_about,
    .minimize = minimize,
    .toggle_full_screen = toggle_full_screen,
};

}  // namespace

const webkitgtk::WindowOperations& window_operations() { return kWindowOperations; }

}  // namespace orvalis::gtk3
