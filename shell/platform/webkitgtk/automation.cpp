#include "automation.h"

#include <string>
#include <string_view>

#include "core/version_parts.h"

namespace orvalis::webkitgtk {

gboolean automation_compiled_in() {
#ifdef ORVALIS_AUTOMATION
  return TRUE;
#else
  return FALSE;
#endif
}

#ifdef ORVALIS_AUTOMATION
namespace {

void set_version(WebKitApplicationInfo* info, std::string_view version) {
  const VersionParts parts = version_parts(version);
  webkit_application_info_set_version(info, parts.major, parts.minor, parts.micro);
}

// The driver asks for a browsing context; the answer is always the one view
// of the window `main`.
WebKitWebView* on_create_web_view(WebKitAutomationSession*, gpointer user_data) {
  return static_cast<Shell*>(user_data)->view;
}

void on_automation_started(WebKitWebContext*, WebKitAutomationSession* session, gpointer user_data) {
  const Shell& shell = *static_cast<const Shell*>(user_data);
  WebKitApplicationInfo* info = webkit_application_info_new();
  const std::string name(shell.context.package.name);
  webkit_application_info_set_name(info, name.c_str());
  set_version(info, shell.context.package.version);
  webkit_automation_session_set_application_info(session, info);
  webkit_application_info_unref(info);
  g_signal_connect(session, "create-web-view", G_CALLBACK(on_create_web_view), user_data);
}

// A window to end and the toolkit's call that ends it.
struct WindowEnd {
  GtkWindow* window;
  DestroyWindow destroy;
};

gboolean end_window(gpointer data) {
  const auto* end = static_cast<const WindowEnd*>(data);
  end->destroy(end->window);
  return G_SOURCE_REMOVE;
}

void release_window_end(gpointer data) {
  auto* end = static_cast<WindowEnd*>(data);
  g_object_unref(end->window);
  delete end;
}

void forget_window_end(gpointer data, GClosure*) { delete static_cast<WindowEnd*>(data); }

// The driver's close request is still being answered while "close" is
// emitted; destroying the view under it makes the engine answer through
// freed objects. The window goes once that dispatch has returned.
void on_close(WebKitWebView*, gpointer user_data) {
  const auto* pending = static_cast<const WindowEnd*>(user_data);
  auto* end = new WindowEnd{static_cast<GtkWindow*>(g_object_ref(pending->window)), pending->destroy};
  g_idle_add_full(G_PRIORITY_DEFAULT_IDLE, end_window, end, release_window_end);
}

}  // namespace

void allow_automation(WebKitWebContext* web_context, Shell& shell) {
  webkit_web_context_set_automation_allowed(web_context, TRUE);
  g_signal_connect(web_context, "automation-started", G_CALLBACK(on_automation_started), &shell);
}

void close_on_automation_request(WebKitWebView* view, GtkWindow* window, DestroyWindow destroy) {
  g_signal_connect_data(view, "close", G_CALLBACK(on_close), new WindowEnd{window, destroy}, forget_window_end,
                        GConnectFlags{});
}

#else

void allow_automation(WebKitWebContext*, Shell&) {}

void close_on_automation_request(WebKitWebView*, GtkWindow*, DestroyWindow) {}

#endif

}  // namespace orvalis::webkitgtk
