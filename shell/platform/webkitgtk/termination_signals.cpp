/*
 * Turns termination signals into a normal quit of the application, by GLib sources that run in the
 * main loop.
 */
#include "termination_signals.h"

#include <glib-unix.h>

#include <csignal>

namespace orvalis::webkitgtk {
namespace {

gboolean on_termination_signal(gpointer app) {
  g_application_quit(G_APPLICATION(app));
  // The source stays installed, so its id is still valid when the caller removes it.
  return G_SOURCE_CONTINUE;
}

}  // namespace

std::vector<guint> quit_on_termination_signals(GApplication* app) {
  std::vector<guint> sources;
  for (const int signal : {SIGHUP, SIGINT, SIGTERM}) {
    struct sigaction current {};
    if (sigaction(signal, nullptr, &current) == 0 && current.sa_handler == SIG_IGN) continue;
    sources.push_back(g_unix_signal_add(signal, on_termination_signal, app));
  }
  return sources;
}

}  // namespace orvalis::webkitgtk
