// The GTK 4 backend's run operation: the application, its menu, the window
// `main` with the engine layer's web view, and the event loop.
#include <string>
#include <utility>
#include <vector>

#include "core/config_rules.h"
#include "platform/platform.h"
#include "webkitgtk/application_menu.h"
#include "webkitgtk/automation.h"
#include "webkitgtk/desktop_settings.h"
#include "webkitgtk/environment.h"
#include "webkitgtk/shell.h"
#include "webkitgtk/termination_signals.h"
#include "webkitgtk/web_view.h"
#include "window.h"
#include "window_operations.h"

namespace orvalis::platform {
namespace {

using webkitgtk::Shell;

void on_window_destroyed(GtkWidget*, gpointer user_data) {
  Shell& shell = *static_cast<Shell*>(user_data);
  shell.window = nullptr;
  shell.view = nullptr;
}

void destroy_window(GtkWindow* window) { gtk_window_destroy(window); }

void open_main_window(Shell& shell) {
  WebKitWebContext* web_context = webkitgtk::create_web_context(shell);
  shell.view = webkitgtk::create_web_view(web_context, shell);
  g_object_unref(web_context);  // the view holds it
  shell.window = gtk4::create_main_window(shell, shell.view);
  webkitgtk::install_page_actions(shell, gtk4::window_operations(), shell.window);
  g_signal_connect(shell.window, "destroy", G_CALLBACK(on_window_destroyed), &shell);
  webkitgtk::close_on_automation_request(shell.view, shell.window, destroy_window);
}

void on_startup(GApplication*, gpointer user_data) {
  webkitgtk::install_menu(*static_cast<Shell*>(user_data), gtk4::window_operations());
}

// A second activation (the desktop asking again) shows the existing window.
void on_activate(GApplication*, gpointer user_data) {
  Shell& shell = *static_cast<Shell*>(user_data);
  if (shell.window) {
    gtk_window_present(shell.window);
    return;
  }
  if (shell.main_window().create_at_startup) open_main_window(shell);
}

GtkApplication* create_application(const AppConfig& config) {
  const std::string id(config.identifier);
  // Several copies may run side by side; each is its own application.
  return gtk_application_new(is_valid_application_id(id) ? id.c_str() : nullptr, G_APPLICATION_NON_UNIQUE);
}

// GTK 4's default renderer draws with GL, which without a GPU runs on
// Mesa's software rasteriser and holds about 70 MB more in the app's own
// process than drawing with cairo, for no faster frames. A value the user
// set wins.
void prefer_cairo_drawing_without_gpu() {
  if (!webkitgtk::has_render_node()) g_setenv("GSK_RENDERER", "cairo", FALSE);
}

bool open_display() { return gtk_init_check(); }

}  // namespace

Result<void> run(CommandHandler handler, AppContext context) {
  if (!main_window(context.config)) return Error{std::string(kNoWindowConfigured)};
  webkitgtk::apply_environment_rule();
  webkitgtk::prefer_cpu_painting_without_gpu();
  prefer_cairo_drawing_without_gpu();
  // Docks pair a window with its desktop entry by the Wayland app_id and the
  // X11 WM_CLASS. GTK 4 takes the app_id from the application id, and both
  // halves of WM_CLASS from the program name: the program name is the id.
  const std::string id(context.config.identifier);
  g_set_prgname(id.c_str());
  // GtkApplication would print its own warning and exit 1 without a display.
  if (!webkitgtk::open_display_with_desktop_settings(Toolkit::Gtk4, open_display))
    return Error{std::string(kNoDisplay)};

  Shell shell{.handler = std::move(handler), .context = std::move(context)};
  shell.app = create_application(shell.context.config);
  g_signal_connect(shell.app, "startup", G_CALLBACK(on_startup), &shell);
  g_signal_connect(shell.app, "activate", G_CALLBACK(on_activate), &shell);

  const std::vector<guint> signal_sources = webkitgtk::quit_on_termination_signals(G_APPLICATION(shell.app));
  // The program reads no arguments, and GApplication would reject unknown
  // options: it gets none.
  const int status = g_application_run(G_APPLICATION(shell.app), 0, nullptr);
  for (const guint source : signal_sources) g_source_remove(source);

  if (shell.window) gtk_window_destroy(shell.window);
  g_object_unref(shell.app);
  if (status != 0) return Error{ended_with_status(status)};
  return {};
}

}  // namespace orvalis::platform
