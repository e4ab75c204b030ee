#include "web_view.h"

#include <string>

#include "automation.h"
#include "bridge.h"
#include "context_menu.h"
#include "core/page_load.h"
#include "downloads.h"
#include "engine_settings.h"
#include "navigation_policy.h"
#include "request_refusals.h"
#include "scheme.h"

namespace orvalis::webkitgtk {
namespace {

constexpr const char* kPageUrlKey = "orvalis-page-url";

gboolean load_page(gpointer view) {
  const auto* url = static_cast<const char*>(g_object_get_data(G_OBJECT(view), kPageUrlKey));
  webkit_web_view_load_uri(WEBKIT_WEB_VIEW(view), url);
  return G_SOURCE_REMOVE;
}

// The reload gate (core/page_load.h) decides; the page is loaded anew in a
// new process, not from inside the signal, where the view is still taking
// the old process down.
void on_web_process_terminated(WebKitWebView* view, WebKitWebProcessTerminationReason reason, gpointer user_data) {
  Shell& shell = *static_cast<Shell*>(user_data);
  if (!shell.reload.process_ended(reason == WEBKIT_WEB_PROCESS_TERMINATED_BY_API)) return;
  g_idle_add_full(G_PRIORITY_DEFAULT_IDLE, load_page, g_object_ref(view), g_object_unref);
}

void on_load_changed(WebKitWebView*, WebKitLoadEvent event, gpointer user_data) {
  if (event == WEBKIT_LOAD_FINISHED) static_cast<Shell*>(user_data)->reload.load_finished();
}

}  // namespace

WebKitWebContext* create_web_context(Shell& shell) {
  // Ephemeral: the engine keeps its caches, storage and salts in memory
  // only, so a run leaves nothing of it on disk.
  WebKitWebContext* web_context = compat::new_web_context();
  register_page_scheme(web_context, shell);
  allow_automation(web_context, shell);
  return web_context;
}

WebKitWebView* create_web_view(WebKitWebContext* web_context, Shell& shell) {
  WebKitUserContentManager* content = webkit_user_content_manager_new();
  install_bridge(content, shell);
  WebKitSettings* settings = create_engine_settings(shell.main_window());

  WebKitWebView* view = compat::new_web_view(web_context, content, settings, automation_compiled_in());
  g_object_unref(settings);
  g_object_unref(content);

  keep_to_own_pages(view, shell);
  refuse_page_requests(view);
  keep_editing_menu_items(view);

  // Under automation the view may use another context or session than the
  // one above: downloads are taken from the one it really uses.
  accept_downloads(compat::download_emitter(view), shell);
  const std::string url = page_url(shell.context.config, shell.main_window());
  g_object_set_data_full(G_OBJECT(view), kPageUrlKey, g_strdup(url.c_str()), g_free);
  g_signal_connect(view, "load-changed", G_CALLBACK(on_load_changed), &shell);
  g_signal_connect(view, "web-process-terminated", G_CALLBACK(on_web_process_terminated), &shell);
  load_page(view);
  return view;
}

}  // namespace orvalis::webkitgtk
