#include "web_view.h"

#include <string>

#include "automation.h"
#include "bridge.h"
#include "context_menu.h"
#include "downloads.h"
#include "engine_settings.h"
#include "navigation_policy.h"
#include "request_refusals.h"
#include "scheme.h"

namespace orvalis::webkitgtk {
namespace {

std::string page_url(const Shell& shell) {
  // Set only in a development build: the dev server's page, hot-reloaded.
  if (const std::string_view dev_url = shell.context.config.dev_url; !dev_url.empty()) return std::string(dev_url);
  return std::string(kPageOrigin) + "/" + std::string(shell.main_window().page);
}

constexpr const char* kPageUrlKey = "orvalis-page-url";
constexpr const char* kMayReloadKey = "orvalis-may-reload";

gboolean load_page(gpointer view) {
  const auto* url = static_cast<const char*>(g_object_get_data(G_OBJECT(view), kPageUrlKey));
  webkit_web_view_load_uri(WEBKIT_WEB_VIEW(view), url);
  return G_SOURCE_REMOVE;
}

// A crashed web process would leave the window blank: load the page anew
// in a new one. Not from inside the signal, where the view is still taking
// the old process down. Only once per successful load, so a page that
// crashes its process at once does not restart it in a loop.
void on_web_process_terminated(WebKitWebView* view, WebKitWebProcessTerminationReason reason, gpointer) {
  if (reason == WEBKIT_WEB_PROCESS_TERMINATED_BY_API) return;
  if (!g_object_get_data(G_OBJECT(view), kMayReloadKey)) return;
  g_object_set_data(G_OBJECT(view), kMayReloadKey, nullptr);
  g_idle_add_full(G_PRIORITY_DEFAULT_IDLE, load_page, g_object_ref(view), g_object_unref);
}

void on_load_changed(WebKitWebView* view, WebKitLoadEvent event, gpointer) {
  if (event == WEBKIT_LOAD_FINISHED) g_object_set_data(G_OBJECT(view), kMayReloadKey, GINT_TO_POINTER(1));
}

}  // namespace

WebKitWebContext* create_web_context(Shell& shell) {
  WebKitWebContext* web_context = new_private_web_context();
  register_page_scheme(web_context, shell);
  allow_automation(web_context, shell);
  return web_context;
}

WebKitWebView* create_web_view(WebKitWebContext* web_context, Shell& shell) {
  WebKitUserContentManager* content = webkit_user_content_manager_new();
  install_bridge(content, shell);
  WebKitSettings* settings = create_engine_settings(shell.main_window());

  WebKitWebView* view = new_web_view(web_context, content, settings, automation_compiled_in());
  g_object_unref(settings);
  g_object_unref(content);

  keep_to_own_pages(view);
  refuse_page_requests(view);
  keep_editing_menu_items(view);

  accept_downloads(download_source(view), shell);
  g_object_set_data_full(G_OBJECT(view), kPageUrlKey, g_strdup(page_url(shell).c_str()), g_free);
  g_signal_connect(view, "load-changed", G_CALLBACK(on_load_changed), nullptr);
  g_signal_connect(view, "web-process-terminated", G_CALLBACK(on_web_process_terminated), nullptr);
  load_page(view);
  return view;
}

}  // namespace orvalis::webkitgtk
