#include "downloads.h"

#include <glib/gstdio.h>
#include <unistd.h>

#include <string>

#include "download_names.h"

namespace orvalis::gtk {
namespace {

constexpr const char* kReservedPathKey = "orvalis-reserved-path";

std::string download_folder() {
  const char* folder = g_get_user_special_dir(G_USER_DIRECTORY_DOWNLOAD);
  if (folder) return folder;
  gchar* fallback = g_build_filename(g_get_home_dir(), "Downloads", nullptr);
  std::string result = fallback;
  g_free(fallback);
  return result;
}

gboolean on_decide_destination(WebKitDownload* download, gchar* suggested_name, gpointer) {
  const std::string folder = download_folder();
  if (g_mkdir_with_parents(folder.c_str(), 0755) != 0) {
    webkit_download_cancel(download);
    return TRUE;
  }
  const Reservation reserved = reserve_download_path(folder, suggested_name ? suggested_name : "");
  if (reserved.path.empty()) {
    webkit_download_cancel(download);
    return TRUE;
  }
  g_object_set_data_full(G_OBJECT(download), kReservedPathKey, g_strdup(reserved.path.c_str()), g_free);
  gchar* uri = g_filename_to_uri(reserved.path.c_str(), nullptr, nullptr);
  webkit_download_set_destination(download, uri);
  g_free(uri);
  // The file is ours: created empty a moment ago under a free name.
  webkit_download_set_allow_overwrite(download, TRUE);
  return TRUE;
}

// A failed or cancelled download leaves no empty or partial file behind.
void on_failed(WebKitDownload* download, GError*, gpointer) {
  const auto* path = static_cast<const char*>(g_object_get_data(G_OBJECT(download), kReservedPathKey));
  if (path) ::unlink(path);
}

void on_download_started(WebKitWebContext*, WebKitDownload* download, gpointer) {
  g_signal_connect(download, "decide-destination", G_CALLBACK(on_decide_destination), nullptr);
  g_signal_connect(download, "failed", G_CALLBACK(on_failed), nullptr);
}

}  // namespace

void accept_downloads(WebKitWebContext* web_context) {
  g_signal_connect(web_context, "download-started", G_CALLBACK(on_download_started), nullptr);
}

}  // namespace orvalis::gtk
