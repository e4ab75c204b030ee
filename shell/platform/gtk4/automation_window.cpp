#include "automation_window.h"

namespace orvalis::gtk4 {

#ifdef ORVALIS_AUTOMATION
namespace {

gboolean destroy_window(gpointer window) {
  gtk_window_destroy(GTK_WINDOW(window));
  return G_SOURCE_REMOVE;
}

// The driver's close request is still being answered while "close" is
// emitted; destroying the view under it makes the engine answer through
// freed objects. The window goes once that dispatch has returned.
void on_close(WebKitWebView*, gpointer window) {
  g_idle_add_full(G_PRIORITY_DEFAULT_IDLE, destroy_window, g_object_ref(window), g_object_unref);
}

}  // namespace

void close_on_automation_request(WebKitWebView* view, GtkWindow* window) {
  g_signal_connect(view, "close", G_CALLBACK(on_close), window);
}

#else

void close_on_automation_request(WebKitWebView*, GtkWindow*) {}

#endif

}  // namespace orvalis::gtk4
