#include "automation.h"

#include <charconv>
#include <string>
#include <string_view>

namespace orvalis::webkitgtk {

#ifdef ORVALIS_AUTOMATION
namespace {

// "major.minor.micro"; missing or unreadable parts count as 0.
void set_version(WebKitApplicationInfo* info, std::string_view version) {
  guint64 parts[3] = {0, 0, 0};
  const char* at = version.data();
  const char* end = version.data() + version.size();
  for (auto& part : parts) {
    at = std::from_chars(at, end, part).ptr;
    if (at == end || *at != '.') break;
    ++at;
  }
  webkit_application_info_set_version(info, parts[0], parts[1], parts[2]);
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

}  // namespace

void allow_automation(WebKitWebContext* web_context, Shell& shell) {
  webkit_web_context_set_automation_allowed(web_context, TRUE);
  g_signal_connect(web_context, "automation-started", G_CALLBACK(on_automation_started), &shell);
}

#else

void allow_automation(WebKitWebContext*, Shell&) {}

#endif

}  // namespace orvalis::webkitgtk
