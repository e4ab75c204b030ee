// The GTK 3 backend's run operation: the process and the display made
// ready for GTK 3, then the engine layer's application with GTK 3's
// window calls.
#include <string>
#include <utility>

#include "core/config_rules.h"
#include "emoji.h"
#include "inspector_keys.h"
#include "platform/platform.h"
#include "webkitgtk/application.h"
#include "webkitgtk/desktop_settings.h"
#include "webkitgtk/environment.h"
#include "window.h"
#include "window_operations.h"

namespace orvalis::platform {
namespace {

void destroy_window(GtkWindow* window) { gtk_widget_destroy(GTK_WIDGET(window)); }

bool open_display() { return gtk_init_check(nullptr, nullptr); }

}  // namespace

Result<void> run(CommandHandler handler, AppContext context) {
  if (!main_window(context.config)) return Error{std::string(kNoWindowConfigured)};
  webkitgtk::apply_environment_rule();
  webkitgtk::prefer_cpu_painting_without_gpu();
  // Docks pair a window with its desktop entry by the Wayland app_id and the
  // X11 WM_CLASS. GTK 3 takes both from the program name and class; the
  // GApplication id reaches only GNOME's own shell protocol. So both carry
  // the application id.
  const std::string id(context.config.identifier);
  g_set_prgname(id.c_str());
  // GtkApplication would print its own warning and exit 1 without a display.
  if (!webkitgtk::open_display_with_desktop_settings(Toolkit::Gtk3, open_display))
    return Error{std::string(kNoDisplay)};
  gdk_set_program_class(id.c_str());
  gtk3::block_interactive_inspector();
  gtk3::block_emoji_chooser();

  const webkitgtk::ToolkitCalls toolkit{
      .create_main_window = gtk3::create_main_window,
      .destroy_window = destroy_window,
      .window_operations = &gtk3::window_operations(),
  };
  return webkitgtk::run_application(std::move(handler), std::move(context), toolkit);
}

}  // namespace orvalis::platform
