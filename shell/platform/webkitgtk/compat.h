// The engine's API, as the engine layer uses it. WebKitGTK 4.1 (GTK 3) and
// 6.0 (GTK 4) name most of it alike; this is the one file that includes the
// engine's header, and the one place where what differs between the two is
// written. ORVALIS_WEBKITGTK_6 selects 6.0.
#pragma once

#ifdef ORVALIS_WEBKITGTK_6
#include <webkit/webkit.h>
#else
#include <webkit2/webkit2.h>
#endif

namespace orvalis::webkitgtk {

// What announces a view's downloads ("download-started"): its web context
// in 4.1, its network session in 6.0.
#ifdef ORVALIS_WEBKITGTK_6
using DownloadSource = WebKitNetworkSession;
#else
using DownloadSource = WebKitWebContext;
#endif

// A web context whose web processes are sandboxed and whose engine keeps
// its caches, storage and salts in memory only, so that a run leaves
// nothing of it on disk. 4.1 makes the context itself ephemeral and turns
// the sandbox on (before the first web process starts); 6.0 always
// sandboxes, and keeps the engine's data in the view's network session
// (new_web_view). A new reference.
inline WebKitWebContext* new_private_web_context() {
#ifdef ORVALIS_WEBKITGTK_6
  return webkit_web_context_new();
#else
  WebKitWebContext* web_context = webkit_web_context_new_ephemeral();
  webkit_web_context_set_sandbox_enabled(web_context, TRUE);
  return web_context;
#endif
}

// A view of `web_context` with these parts. In 6.0 it gets an ephemeral
// network session of its own or, driven by automation, the one the
// context keeps for its automation sessions. A floating widget.
inline WebKitWebView* new_web_view(WebKitWebContext* web_context, WebKitUserContentManager* content,
                                   WebKitSettings* settings, gboolean controlled_by_automation) {
#ifdef ORVALIS_WEBKITGTK_6
  WebKitNetworkSession* session = controlled_by_automation
                                      ? g_object_ref(webkit_web_context_get_network_session_for_automation(web_context))
                                      : webkit_network_session_new_ephemeral();
  auto* view = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW,                                     //
                                            "web-context", web_context,                               //
                                            "network-session", session,                               //
                                            "user-content-manager", content,                          //
                                            "settings", settings,                                     //
                                            "is-controlled-by-automation", controlled_by_automation,  //
                                            nullptr));
  g_object_unref(session);
  return view;
#else
  return WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW,                                     //
                                      "web-context", web_context,                               //
                                      "user-content-manager", content,                          //
                                      "settings", settings,                                     //
                                      "is-controlled-by-automation", controlled_by_automation,  //
                                      nullptr));
#endif
}

// Where the view's downloads are announced. Under automation the view may
// use another context or session than the one it was made with: this is
// the one it really uses.
inline DownloadSource* download_source(WebKitWebView* view) {
#ifdef ORVALIS_WEBKITGTK_6
  return webkit_web_view_get_network_session(view);
#else
  return webkit_web_view_get_context(view);
#endif
}

// Has the download written to the file at `path`: 4.1 takes it as a file
// URI, 6.0 as a path.
inline void set_download_destination(WebKitDownload* download, const char* path) {
#ifdef ORVALIS_WEBKITGTK_6
  webkit_download_set_destination(download, path);
#else
  gchar* uri = g_filename_to_uri(path, nullptr, nullptr);
  webkit_download_set_destination(download, uri);
  g_free(uri);
#endif
}

}  // namespace orvalis::webkitgtk
