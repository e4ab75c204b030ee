#include "window_operations.h"

#include <string>

#include "core/window_icon.h"
#include "icon.h"

namespace orvalis::gtk4 {
namespace {

using webkitgtk::Shell;

void show_about(const Shell& shell) {
  const std::string name(shell.context.package.name);
  const std::string version(shell.context.package.version);
  GdkTexture* logo = icon_texture(shell.context.icon, kAboutLogoSize);
  gtk_show_about_dialog(shell.window, "program-name", name.c_str(), "version", version.c_str(), "logo", logo, nullptr);
  if (logo) g_object_unref(logo);
}

void minimize(GtkWindow* window) { gtk_window_minimize(window); }

void toggle_full_screen(GtkWindow* window) {
  if (gtk_window_is_fullscreen(window)) gtk_window_unfullscreen(window);
  else gtk_window_fullscreen(window);
}

constexpr webkitgtk::WindowOperations kWindowOperations{
    .show_about = show_about,
    .minimize = minimize,
    .toggle_full_screen = toggle_full_screen,
};

}  // namespace

const webkitgtk::WindowOperations& window_operations() { return kWindowOperations; }

}  // namespace orvalis::gtk4
