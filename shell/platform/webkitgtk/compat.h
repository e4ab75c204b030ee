// The engine's API, as the engine layer uses it. WebKitGTK 4.1 (GTK 3) and
// 6.0 (GTK 4) name most of it alike; this is the one file that includes the
// engine's header, and the one place where what differs between the two is
// written.
#pragma once

#ifdef ORVALIS_WEBKITGTK_6
#include <webkit/webkit.h>
#else
#include <webkit2/webkit2.h>
#endif

#include <glib.h>

#include <string>

namespace orvalis::webkitgtk::compat {

// A web context whose web processes run in the sandbox. On 4.1 the context
// also holds the website data, kept in memory only (ephemeral), and the
// sandbox must be asked for before its first web process; on 6.0 the
// sandbox is always on and the data belongs to the view's network session
// (new_web_view). Returns a new reference.
inline WebKitWebContext* new_web_context() {
#ifdef ORVALIS_WEBKITGTK_6
  return webkit_web_context_new();
#else
  WebKitWebContext* web_context = webkit_web_context_new_ephemeral();
  webkit_web_context_set_sandbox_enabled(web_context, TRUE);
  return web_context;
#endif
}

// A view of `web_context` with the given content manager and settings. On
// 6.0 its network session is an ephemeral one of its own, so that nothing of
// the engine's is kept on disk (the default session keeps it in the user's
// data and cache folders); a view driven by automation takes the session
// the engine gives automation, itself ephemeral. Returns a floating widget.
inline WebKitWebView* new_web_view(WebKitWebContext* web_context, WebKitUserContentManager* content,
                                   WebKitSettings* settings, gboolean automation) {
#ifdef ORVALIS_WEBKITGTK_6
  WebKitNetworkSession* session = automation ? nullptr : webkit_network_session_new_ephemeral();
  auto* view = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", web_context,  //
                                            "network-session", session,                        //
                                            "user-content-manager", content,                   //
                                            "settings", settings,                              //
                                            "is-controlled-by-automation", automation,         //
                                            nullptr));
  if (session) g_object_unref(session);  // the view holds it
  return view;
#else
  return WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", web_context,  //
                                      "user-content-manager", content,                   //
                                      "settings", settings,                              //
                                      "is-controlled-by-automation", automation,         //
                                      nullptr));
#endif
}

// The object that emits "download-started" for the downloads of `view`: its
// context on 4.1, its network session on 6.0. Both call the handler as
// (emitter, WebKitDownload*, user_data).
inline GObject* download_emitter(WebKitWebView* view) {
#ifdef ORVALIS_WEBKITGTK_6
  return G_OBJECT(webkit_web_view_get_network_session(view));
#else
  return G_OBJECT(webkit_web_view_get_context(view));
#endif
}

// Where the download is written: 4.1 takes a file URI, 6.0 a path.
inline void set_download_destination(WebKitDownload* download, const std::string& path) {
#ifdef ORVALIS_WEBKITGTK_6
  webkit_download_set_destination(download, path.c_str());
#else
  gchar* uri = g_filename_to_uri(path.c_str(), nullptr, nullptr);
  webkit_download_set_destination(download, uri);
  g_free(uri);
#endif
}

}  // namespace orvalis::webkitgtk::compat
