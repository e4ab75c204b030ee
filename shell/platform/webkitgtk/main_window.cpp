#include "main_window.h"

#include <string>

namespace orvalis::webkitgtk {

GtkWindow* new_main_window(const Shell& shell) {
  const WindowSpec& spec = shell.main_window();
  GtkWidget* widget = gtk_application_window_new(shell.app);
  // GTK 3 shows the application's menu bar by default, GTK 4 does not.
  gtk_application_window_set_show_menubar(GTK_APPLICATION_WINDOW(widget), TRUE);
  GtkWindow* window = GTK_WINDOW(widget);
  const std::string title(spec.title);
  gtk_window_set_title(window, title.c_str());
  gtk_window_set_resizable(window, spec.resizable);
  gtk_window_set_decorated(window, spec.decorations);
  gtk_window_set_deletable(window, spec.closable);
  return window;
}

}  // namespace orvalis::webkitgtk
