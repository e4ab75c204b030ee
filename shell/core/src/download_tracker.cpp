/*
 * Follows each download from its start to its end and reports those that are not saved. An entry
 * in open_ holds the name for the report and, once decide_destination has succeeded, the private
 * folder the engine writes into. finish moves the file to its final name; refuse, fail, lose and
 * shut_down go through end_reported. Erasing the entry marks the end, so a later call for the same
 * id changes and reports nothing.
 */
#include "core/download_tracker.h"

#include <utility>

#include "core/download_names.h"
#include "core/download_report.h"

namespace orvalis {

DownloadTracker::DownloadTracker(std::function<void(const std::string&)> report) : report_(std::move(report)) {}

// Downloads still open are reported here, so whatever report_ uses must outlive the tracker.
DownloadTracker::~DownloadTracker() { shut_down(); }

DownloadId DownloadTracker::start(std::string_view request_uri) {
  const DownloadId id = next_id_++;
  // Until a name is suggested, the request's URI stands for it in a report.
  open_.emplace(id, Open{.name = std::string(request_uri), .files = std::nullopt});
  return id;
}

void DownloadTracker::end_reported(DownloadId id, std::string_view reason) {
  const auto found = open_.find(id);
  if (found == open_.end()) return;
  // The files go first: once the line is out, nothing of the download is
  // left on disk.
  const std::string name = std::move(found->second.name);
  open_.erase(found);
  report_(download_not_saved_line(name, reason));
}

void DownloadTracker::name(DownloadId id, std::string_view suggested_name) {
  if (const auto found = open_.find(id); found != open_.end()) found->second.name = std::string(suggested_name);
}

void DownloadTracker::refuse(DownloadId id, std::string_view reason) { end_reported(id, reason); }

Result<std::string> DownloadTracker::decide_destination(DownloadId id, const std::string& folder,
                                                        std::string_view suggested_name) {
  const auto found = open_.find(id);
  if (found == open_.end()) return Error{"the download has ended"};
  Open& download = found->second;
  // A second folder would take the place of the first, whose path the engine has already been
  // given.
  if (download.files) return Error{"the destination is decided already"};
  download.name = std::string(suggested_name);
  const std::string file_name = fit_download_name(safe_download_name(suggested_name), folder_name_max(folder));
  Result<PrivateDownloadFolder> files = PrivateDownloadFolder::create(folder, file_name);
  if (!files) {
    Error error = files.error();
    end_reported(id, error.message);
    return error;
  }
  download.files.emplace(std::move(*files));
  return download.files->file_path();
}

Result<std::string> DownloadTracker::finish(DownloadId id) {
  const auto found = open_.find(id);
  if (found == open_.end()) return Error{"the download has ended"};
  if (!found->second.files) {
    constexpr std::string_view kNoDestination = "the engine finished it without a destination";
    end_reported(id, kNoDestination);
    return Error{std::string(kNoDestination)};
  }
  Result<std::string> saved = found->second.files->move_to_free_name();
  if (!saved) {
    end_reported(id, saved.error().message);
    return saved;
  }
  open_.erase(found);  // the private folder, now empty, goes with it
  return saved;
}

void DownloadTracker::fail(DownloadId id, std::string_view engine_reason, std::uint64_t bytes) {
  const auto found = open_.find(id);
  if (found == open_.end()) return;
  const std::optional<PrivateDownloadFolder>& files = found->second.files;
  if (files) {
    // Asked while the entry is still open: the probe is written into the private folder, which
    // end_reported removes. A problem found there is reported instead of the engine's reason.
    if (const std::optional<std::string> problem = files->write_problem(bytes)) {
      end_reported(id, "cannot write it in " + files->folder() + ": " + *problem);
      return;
    }
  }
  end_reported(id, engine_reason);
}

void DownloadTracker::lose(DownloadId id) { end_reported(id, kLostReason); }

// Each call erases the entry it reports, which is what ends the loop.
void DownloadTracker::shut_down() {
  while (!open_.empty()) end_reported(open_.begin()->first, kShutDownReason);
}

}  // namespace orvalis
