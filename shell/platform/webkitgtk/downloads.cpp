#include "downloads.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "core/download_folder.h"
#include "core/download_origin.h"
#include "core/download_tracker.h"

namespace orvalis::webkitgtk {
namespace {

constexpr const char* kHandleKey = "orvalis-download";

// What a WebKitDownload carries: its download in the tracker. When the
// engine lets go of the object without having finished or failed it, its
// network process has ended: the tracker hears of that from here.
struct DownloadHandle {
  std::weak_ptr<DownloadTracker> tracker;
  DownloadId id;
};

void on_download_released(gpointer data) {
  const auto* handle = static_cast<DownloadHandle*>(data);
  if (const auto tracker = handle->tracker.lock()) tracker->lose(handle->id);
  delete handle;
}

DownloadHandle& handle_of(WebKitDownload* download) {
  return *static_cast<DownloadHandle*>(g_object_get_data(G_OBJECT(download), kHandleKey));
}

// The tracker, or none once the shell has gone.
std::shared_ptr<DownloadTracker> tracker_of(WebKitDownload* download) { return handle_of(download).tracker.lock(); }

// Reports first: cancelling emits "failed", which then finds the download
// ended.
void refuse(WebKitDownload* download, std::string_view reason) {
  if (const auto tracker = tracker_of(download)) tracker->refuse(handle_of(download).id, reason);
  webkit_download_cancel(download);
}

std::string download_folder() {
  const char* folder = g_get_user_special_dir(G_USER_DIRECTORY_DOWNLOAD);
  return download_folder_of(folder ? std::optional<std::string>(folder) : std::nullopt, g_get_home_dir());
}

gboolean on_decide_destination(WebKitDownload* download, gchar* suggested_name, gpointer) {
  const auto tracker = tracker_of(download);
  if (!tracker) {
    webkit_download_cancel(download);  // the app is ending
    return TRUE;
  }
  const std::string folder = download_folder();
  const std::string name = suggested_name ? suggested_name : "";
  tracker->name(handle_of(download).id, name);
  if (g_mkdir_with_parents(folder.c_str(), 0755) != 0) {
    const int error = errno;
    refuse(download, "cannot create the folder " + folder + ": " + g_strerror(error));
    return TRUE;
  }
  const Result<std::string> destination = tracker->decide_destination(handle_of(download).id, folder, name);
  if (!destination) {
    webkit_download_cancel(download);  // reported already
    return TRUE;
  }
  compat::set_download_destination(download, *destination);
  return TRUE;
}

void on_finished(WebKitDownload* download, gpointer) {
  if (const auto tracker = tracker_of(download)) tracker->finish(handle_of(download).id).ok();  // reported if not
}

// The size the download needed: what arrived, or what the response
// announced if that is more.
std::uint64_t needed_bytes(WebKitDownload* download) {
  std::uint64_t bytes = webkit_download_get_received_data_length(download);
  if (WebKitURIResponse* response = webkit_download_get_response(download)) {
    const guint64 announced = webkit_uri_response_get_content_length(response);
    if (announced > bytes) bytes = announced;
  }
  return bytes;
}

void on_failed(WebKitDownload* download, GError* error, gpointer) {
  if (const auto tracker = tracker_of(download)) {
    tracker->fail(handle_of(download).id, error ? error->message : "the transfer failed", needed_bytes(download));
  }
}

// Only the app's own page, in its own window, makes downloads: the two
// exports, from object URLs of its own origin; and only while the window
// accepts downloads (admit_download). Anything else is refused before a
// name is chosen or a file made.
void on_download_started(GObject*, WebKitDownload* download, gpointer user_data) {
  const Shell& shell = *static_cast<const Shell*>(user_data);
  const char* uri = webkit_uri_request_get_uri(webkit_download_get_request(download));
  auto* handle = new DownloadHandle{.tracker = shell.downloads, .id = shell.downloads->start(uri ? uri : "")};
  g_object_set_data_full(G_OBJECT(download), kHandleKey, handle, on_download_released);
  g_signal_connect(download, "failed", G_CALLBACK(on_failed), nullptr);
  g_signal_connect(download, "finished", G_CALLBACK(on_finished), nullptr);

  const bool from_app_view = shell.view != nullptr && webkit_download_get_web_view(download) == shell.view;
  if (const Result<void> admitted =
          admit_download(shell.main_window(), from_app_view, uri ? uri : "", shell.context.config.origins);
      !admitted) {
    refuse(download, admitted.error().message);
    return;
  }
  g_signal_connect(download, "decide-destination", G_CALLBACK(on_decide_destination), nullptr);
}

// The app ends: a download still under way leaves nothing behind.
void on_shutdown(GApplication*, gpointer user_data) { static_cast<Shell*>(user_data)->downloads->shut_down(); }

void write_report(const std::string& line) { std::fputs(line.c_str(), stderr); }

}  // namespace

void accept_downloads(GObject* emitter, Shell& shell) {
  if (!shell.downloads) {
    shell.downloads = std::make_shared<DownloadTracker>(write_report);
    g_signal_connect(shell.app, "shutdown", G_CALLBACK(on_shutdown), &shell);
  }
  // What a run killed outright left behind.
  remove_abandoned_download_folders(download_folder());
  g_signal_connect(emitter, "download-started", G_CALLBACK(on_download_started), &shell);
}

}  // namespace orvalis::webkitgtk
