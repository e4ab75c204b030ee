#include "web_view.h"

#include <string>

#include "automation.h"
#include "bridge.h"
#include "downloads.h"
#include "scheme.h"

namespace orvalis::gtk {
namespace {

WebKitSettings* create_settings() {
  WebKitSettings* settings = webkit_settings_new();
  // No "Inspect Element" and no inspector; WebKitGTK has no zoom shortcuts
  // of its own, so none need switching off.
  webkit_settings_set_enable_developer_extras(settings, FALSE);
  return settings;
}

// A crashed web process would leave the window blank; load the page again.
void on_web_process_terminated(WebKitWebView* view, WebKitWebProcessTerminationReason reason, gpointer) {
  if (reason != WEBKIT_WEB_PROCESS_TERMINATED_BY_API) webkit_web_view_reload(view);
}

std::string page_url(const Shell& shell) {
  return std::string(kPageOrigin) + "/" + std::string(shell.main_window().page);
}

}  // namespace

WebKitWebContext* create_web_context(Shell& shell) {
  WebKitWebContext* web_context = webkit_web_context_new();
  // Must happen before the first web process starts.
  webkit_web_context_set_sandbox_enabled(web_context, TRUE);
  register_page_scheme(web_context, shell);
  allow_automation(web_context, shell);
  return web_context;
}

WebKitWebView* create_web_view(WebKitWebContext* web_context, Shell& shell) {
  WebKitUserContentManager* content = webkit_user_content_manager_new();
  install_bridge(content, shell);
  WebKitSettings* settings = create_settings();

  auto* view = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW,                                  //
                                            "web-context", web_context,                           //
                                            "user-content-manager", content,                      //
                                            "settings", settings,                                 //
                                            "is-controlled-by-automation", automation_compiled_in(),  //
                                            nullptr));
  g_object_unref(settings);
  g_object_unref(content);

  // Under automation the view may use another context than the one above:
  // downloads are taken from the one it really uses.
  accept_downloads(webkit_web_view_get_context(view));
  g_signal_connect(view, "web-process-terminated", G_CALLBACK(on_web_process_terminated), nullptr);
  webkit_web_view_load_uri(view, page_url(shell).c_str());
  return view;
}

}  // namespace orvalis::gtk
