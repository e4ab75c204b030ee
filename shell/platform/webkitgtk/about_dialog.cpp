/*
 * Fills GTK's about dialog from the package's name and version; a null logo is passed as a
 * property's value and does not end the list.
 */
#include "about_dialog.h"

#include <string>

namespace orvalis::webkitgtk {

void show_about_dialog(const Shell& shell, gpointer logo) {
  const std::string name(shell.context.package.name);
  const std::string version(shell.context.package.version);
  gtk_show_about_dialog(shell.window, "program-name", name.c_str(), "version", version.c_str(), "logo", logo, nullptr);
}

}  // namespace orvalis::webkitgtk
