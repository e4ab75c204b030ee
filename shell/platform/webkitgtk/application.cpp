#include "application.h"

#include <string>
#include <utility>
#include <vector>

#include "application_menu.h"
#include "core/config_rules.h"
#include "core/startup.h"
#include "termination_signals.h"
#include "web_view.h"

namespace orvalis::webkitgtk {
namespace {

// What the application's signal handlers are handed: the run's shell and
// the toolkit's calls, both on the stack of run_application.
struct Run {
  Shell* shell;
  const ToolkitCalls* toolkit;
};

void on_window_destroyed(GtkWidget*, gpointer user_data) {
  Shell& shell = *static_cast<Shell*>(user_data);
  shell.window = nullptr;
  shell.view = nullptr;
}

void open_main_window(const Run& run) {
  Shell& shell = *run.shell;
  WebKitWebContext* web_context = create_web_context(shell);
  shell.view = create_web_view(web_context, shell);
  g_object_unref(web_context);  // the view holds it
  shell.window = run.toolkit->create_main_window(shell, shell.view);
  install_page_actions(shell, *run.toolkit->window_operations, shell.window);
  g_signal_connect(shell.window, "destroy", G_CALLBACK(on_window_destroyed), &shell);
  close_on_automation_request(shell.view, shell.window, run.toolkit->destroy_window);
}

void on_startup(GApplication*, gpointer user_data) {
  const Run& run = *static_cast<const Run*>(user_data);
  install_menu(*run.shell, *run.toolkit->window_operations);
}

void on_activate(GApplication*, gpointer user_data) {
  const Run& run = *static_cast<const Run*>(user_data);
  if (run.shell->window) {
    gtk_window_present(run.shell->window);
    return;
  }
  if (run.shell->main_window().create_at_startup) open_main_window(run);
}

GtkApplication* create_application(const AppConfig& config) {
  const std::string id(config.identifier);
  // Several copies may run side by side; each is its own application.
  return gtk_application_new(is_valid_application_id(id) ? id.c_str() : nullptr, G_APPLICATION_NON_UNIQUE);
}

}  // namespace

Result<void> run_application(CommandHandler handler, AppContext context, const ToolkitCalls& toolkit) {
  Shell shell{.handler = std::move(handler), .context = std::move(context)};
  shell.app = create_application(shell.context.config);
  Run run{.shell = &shell, .toolkit = &toolkit};
  g_signal_connect(shell.app, "startup", G_CALLBACK(on_startup), &run);
  g_signal_connect(shell.app, "activate", G_CALLBACK(on_activate), &run);

  const std::vector<guint> signal_sources = quit_on_termination_signals(G_APPLICATION(shell.app));
  // The program reads no arguments, and GApplication would reject unknown
  // options: it gets none.
  const int status = g_application_run(G_APPLICATION(shell.app), 0, nullptr);
  for (const guint source : signal_sources) g_source_remove(source);

  if (shell.window) toolkit.destroy_window(shell.window);
  g_object_unref(shell.app);
  if (status != 0) return Error{ended_with_status(status)};
  return {};
}

}  // namespace orvalis::webkitgtk
