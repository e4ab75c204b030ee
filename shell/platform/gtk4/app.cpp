// The GTK 4 backend's run operation: the process and the display made
// ready for GTK 4, then the engine layer's application with GTK 4's
// window calls.
#include <string>
#include <utility>

#include "core/config_rules.h"
#include "platform/platform.h"
#include "webkitgtk/application.h"
#include "webkitgtk/desktop_settings.h"
#include "webkitgtk/environment.h"
#include "window.h"
#include "window_operations.h"

namespace orvalis::platform {
namespace {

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

  const webkitgtk::ToolkitCalls toolkit{
      .create_main_window = gtk4::create_main_window,
      .destroy_window = gtk_window_destroy,
      .window_operations = &gtk4::window_operations(),
  };
  return webkitgtk::run_application(std::move(handler), std::move(context), toolkit);
}

}  // namespace orvalis::platform
