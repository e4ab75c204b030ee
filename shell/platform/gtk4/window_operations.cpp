/*
 * Offers GTK 4's window calls to the shared code as one constant table, which lives for the whole
 * run, so the reference handed out stays valid.
 */
#include "window_operations.h"

#include "core/window_icon.h"
#include "icon.h"
#include "webkitgtk/about_dialog.h"

namespace orvalis::gtk4 {
namespace {

using webkitgtk::Shell;

void show_about(const Shell& shell) {
  GdkTexture* logo = icon_texture(shell.context.icon, kAboutLogoSize);
  webkitgtk::show_about_dialog(shell, logo);
  // Releases the reference icon_texture gave; a malformed bitmap gives none.
  if (logo) g_object_unref(logo);
}

constexpr webkitgtk::WindowOperations kWindowOperations{
    .show_about = show_about,
    .minimize = gtk_window_minimize,
    .is_full_screen = gtk_window_is_fullscreen,
};

}  // namespace

const webkitgtk::WindowOperations& window_operations() { return kWindowOperations; }

}  // namespace orvalis::gtk4
