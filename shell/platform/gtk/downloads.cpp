#include "downloads.h"

#include <glib/gstdio.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/download_names.h"
#include "core/download_report.h"
#include "core/window_switches.h"

namespace orvalis::gtk {
namespace {

constexpr const char* kRecordKey = "orvalis-download";

// What the app knows of one download it is handling.
struct DownloadRecord {
  std::string name;           // the request's address until the page's name is known
  std::string reserved_path;  // the file made for it, once there is one
  bool reported = false;      // its one report line has been written
};

DownloadRecord& record_of(WebKitDownload* download) {
  return *static_cast<DownloadRecord*>(g_object_get_data(G_OBJECT(download), kRecordKey));
}

void attach_record(WebKitDownload* download, std::string request_uri) {
  auto* record = new DownloadRecord{.name = std::move(request_uri), .reserved_path = {}, .reported = false};
  g_object_set_data_full(G_OBJECT(download), kRecordKey, record,
                         [](gpointer data) { delete static_cast<DownloadRecord*>(data); });
}

void report_not_saved(DownloadRecord& record, std::string_view reason) {
  if (record.reported) return;
  record.reported = true;
  std::fputs(download_not_saved_line(record.name, reason).c_str(), stderr);
}

// Reports first: cancelling emits "failed", whose handler then finds the
// download already reported.
void refuse(WebKitDownload* download, std::string_view reason) {
  report_not_saved(record_of(download), reason);
  webkit_download_cancel(download);
}

std::string download_folder() {
  const char* folder = g_get_user_special_dir(G_USER_DIRECTORY_DOWNLOAD);
  if (folder) return folder;
  gchar* fallback = g_build_filename(g_get_home_dir(), "Downloads", nullptr);
  std::string result = fallback;
  g_free(fallback);
  return result;
}

gboolean on_decide_destination(WebKitDownload* download, gchar* suggested_name, gpointer) {
  DownloadRecord& record = record_of(download);
  if (suggested_name) record.name = suggested_name;
  const std::string folder = download_folder();
  if (g_mkdir_with_parents(folder.c_str(), 0755) != 0) {
    const int error = errno;
    refuse(download, "cannot create the folder " + folder + ": " + std::strerror(error));
    return TRUE;
  }
  const Result<std::string> reserved = reserve_download_path(folder, suggested_name ? suggested_name : "");
  if (!reserved) {
    refuse(download, reserved.error().message);
    return TRUE;
  }
  record.reserved_path = *reserved;
  gchar* uri = g_filename_to_uri(reserved->c_str(), nullptr, nullptr);
  webkit_download_set_destination(download, uri);
  g_free(uri);
  // The file is ours: created empty a moment ago under a free name.
  webkit_download_set_allow_overwrite(download, TRUE);
  return TRUE;
}

// A failed or cancelled download leaves no empty or partial file behind.
void on_failed(WebKitDownload* download, GError* error, gpointer) {
  DownloadRecord& record = record_of(download);
  if (!record.reserved_path.empty()) ::unlink(record.reserved_path.c_str());
  report_not_saved(record, error ? error->message : "the transfer failed");
}

// Only the app's own page, in its own window, makes downloads: the two
// exports, from object URLs of its own origin; and only while the window
// accepts downloads (admit_download). Anything else is refused before a
// name is chosen or a file made.
void on_download_started(WebKitWebContext*, WebKitDownload* download, gpointer user_data) {
  const Shell& shell = *static_cast<const Shell*>(user_data);
  const char* uri = webkit_uri_request_get_uri(webkit_download_get_request(download));
  attach_record(download, uri ? uri : "");
  g_signal_connect(download, "failed", G_CALLBACK(on_failed), nullptr);

  const bool from_app_view = shell.view != nullptr && webkit_download_get_web_view(download) == shell.view;
  if (const Result<void> admitted = admit_download(shell.main_window(), from_app_view, uri ? uri : ""); !admitted) {
    refuse(download, admitted.error().message);
    return;
  }
  g_signal_connect(download, "decide-destination", G_CALLBACK(on_decide_destination), nullptr);
}

}  // namespace

void accept_downloads(WebKitWebContext* web_context, Shell& shell) {
  g_signal_connect(web_context, "download-started", G_CALLBACK(on_download_started), &shell);
}

}  // namespace orvalis::gtk
