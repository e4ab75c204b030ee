// The life of every download the engine starts, without the window system:
// a backend feeds in the engine's events, and each download ends as a
// whole file under a free name in the Download folder, or as one report
// line with its cause. Nothing partial or empty is ever left under a final
// name, and nothing is dropped unreported.
//
//   started ── refused ─────────────────────────────────────────▶ reported
//      │  └─── failed / lost ───────────────────────────────────▶ reported
//      ▼
//   destination decided (private folder made) ── finished ──▶ moved to a free name
//      │                                             └─ no free name ▶ reported
//      └── failed / lost (network process gone) / shut down ───▶ removed, reported
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/download_folder.h"
#include "core/result.h"

namespace orvalis {

using DownloadId = std::uint64_t;

// The causes the tracker states itself.
inline constexpr std::string_view kLostReason = "the web engine's network process ended before it was written";
inline constexpr std::string_view kShutDownReason = "the app ended before it was written";
// What a backend reports for a transfer whose engine gave no reason.
inline constexpr std::string_view kTransferFailedReason = "the transfer failed";

class DownloadTracker {
 public:
  // `report` receives each report line (download_not_saved_line).
  explicit DownloadTracker(std::function<void(const std::string&)> report);
  DownloadTracker(const DownloadTracker&) = delete;
  DownloadTracker& operator=(const DownloadTracker&) = delete;
  // Shuts down what is still open.
  ~DownloadTracker();

  // The engine started a download of `request_uri`, the name it is reported
  // under until the page's name is known.
  DownloadId start(std::string_view request_uri);

  // The page's name for the download, which its report then uses.
  void name(DownloadId id, std::string_view suggested_name);

  // The download is not to be saved: reported with `reason`.
  void refuse(DownloadId id, std::string_view reason);

  // The engine asks where to write the download the page names
  // `suggested_name`: a private folder is made in `folder` and the path of
  // the file the engine is to write in it returned. Otherwise the download
  // is reported and the reason returned (the backend then cancels it).
  Result<std::string> decide_destination(DownloadId id, const std::string& folder, std::string_view suggested_name);

  // The engine has written the whole file: it is moved to a free name in the
  // Download folder, whose path is returned; otherwise it is removed and
  // reported.
  Result<std::string> finish(DownloadId id);

  // The engine gave up with `engine_reason`, after `bytes` bytes of the
  // download were received or announced. Reported with the file system's
  // cause where there is one (the engine tells a full disk only as
  // "cancelled"), else with the engine's.
  void fail(DownloadId id, std::string_view engine_reason, std::uint64_t bytes);

  // The engine let go of the download without finishing or failing it: its
  // network process has ended.
  void lose(DownloadId id);

  // The app ends: every open download is removed and reported.
  void shut_down();

  // How many downloads are open (started and not yet ended).
  std::size_t open_downloads() const { return open_.size(); }

 private:
  struct Open {
    std::string name;                            // what the report calls it
    std::optional<PrivateDownloadFolder> files;  // once the destination is decided
  };

  // Ends the open download `id` with its report line; its files go with it.
  void end_reported(DownloadId id, std::string_view reason);

  std::function<void(const std::string&)> report_;
  std::map<DownloadId, Open> open_;
  DownloadId next_id_ = 1;
};

}  // namespace orvalis
