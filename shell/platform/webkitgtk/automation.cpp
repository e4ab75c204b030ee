#include "automation.h"

#include <string>
#include <string_view>

#include "core/version_parts.h"

namespace orvalis::webkitgtk {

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

}  // namespace

void allow_automation(WebKitWebContext* web_context, Shell& shell) {
  webkit_web_context_set_automation_allowed(web_context, TRUE);
  g_signal_connect(web_context, "automation-started", G_CALLBACK(on_automation_started), &shell);
}

#else

void allow_automation(WebKitWebContext*, Shell&) {}

#endif

}  // namespace orvalis::webkitgtk
