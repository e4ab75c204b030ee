// Where a download lives while the engine writes it, and how it reaches the
// Download folder: a private folder of the app's inside the Download folder
// (so on the same file system), and one move to a free name there that never
// replaces or follows anything. The final name never holds a partial or an
// empty file.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/result.h"

namespace orvalis {

// Every private folder is named ".orvalis-download-<pid>-<6 letters or
// digits>": hidden, and telling whose it is.
inline constexpr std::string_view kPrivateFolderPrefix = ".orvalis-download-";

// The Download folder: the desktop's own (XDG_DOWNLOAD_DIR, as the
// backend reads it), or "Downloads" in the home folder when the desktop
// names none.
std::string download_folder_of(const std::optional<std::string>& desktop_folder, std::string_view home);

// Whether `name` has the form of a private folder's name.
bool is_private_folder_name(std::string_view name);

// One download's private folder, mode 0700, made in the Download folder and
// held open for as long as the object lives. The open folder carries an
// exclusive flock: the kernel drops it when the process ends, however it
// ends, so a folder nobody holds is one whose run is over. No thread ever
// waits on it. The destructor removes the folder and what the engine wrote
// into it, unless its file has been moved out.
class PrivateDownloadFolder {
 public:
  // A new private folder in `folder` for a file named `file_name` (already
  // made safe and fitted to the folder), or why there is none.
  static Result<PrivateDownloadFolder> create(const std::string& folder, std::string file_name);

  PrivateDownloadFolder(PrivateDownloadFolder&& other) noexcept;
  PrivateDownloadFolder& operator=(PrivateDownloadFolder&& other) noexcept;
  PrivateDownloadFolder(const PrivateDownloadFolder&) = delete;
  PrivateDownloadFolder& operator=(const PrivateDownloadFolder&) = delete;
  ~PrivateDownloadFolder();

  // Where the engine is to write the file.
  const std::string& file_path() const { return file_path_; }

  // The Download folder it was made in.
  const std::string& folder() const { return folder_; }

  // The name of the private folder inside the Download folder.
  const std::string& name() const { return name_; }

  // Moves the written file into the Download folder under the first free
  // name of "name.ext", "name (1).ext", ... with renameat2(RENAME_NOREPLACE)
  // (where the file system lacks that, a hard link and an unlink, which
  // never replace either), relative to the folders opened when the download
  // began. The path it was saved under, or why it was not.
  Result<std::string> move_to_free_name();

  // Why the file system cannot take `bytes` bytes in this folder now ("No
  // space left on device", "Disk quota exceeded", "File too large"), found
  // by allocating them in a probe file; nothing when it can. The engine
  // reports a failed write only as cancelled, without its cause.
  std::optional<std::string> write_problem(std::uint64_t bytes) const;

  // Removes whatever the folder holds, and the folder. Also done by the
  // destructor.
  void remove();

 private:
  PrivateDownloadFolder(std::string folder, int folder_fd, std::string name, int own_fd, std::string file_name);

  std::string folder_;     // the Download folder
  int folder_fd_ = -1;     // it, opened when the download began
  std::string name_;       // the private folder's name in it
  int own_fd_ = -1;        // the private folder, flocked
  std::string file_name_;  // the file's name, inside and after the move
  std::string file_path_;
};

// Removes the private folders in `folder` that runs which have ended left
// behind (a run killed outright cannot clean up): folders of this user with
// a private folder's name that nobody holds. A folder still held, a link or
// a file of that name, and anything else are left alone, as is a folder
// that holds a folder. The names removed.
std::vector<std::string> remove_abandoned_download_folders(const std::string& folder);

}  // namespace orvalis
