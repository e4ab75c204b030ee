#include "core/download_folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>
#include <utility>

#include "core/download_names.h"

namespace orvalis {
namespace {

constexpr std::string_view kRandomLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t kRandomLength = 6;
constexpr int kFolderAttempts = 100;
constexpr const char* kProbeName = ".space-probe";

std::string error_text(int error) { return std::strerror(error); }

bool is_letter_or_digit(char c) { return kRandomLetters.find(c) != std::string_view::npos; }

std::string random_suffix() {
  std::random_device source;
  std::uniform_int_distribution<std::size_t> pick(0, kRandomLetters.size() - 1);
  std::string suffix;
  for (std::size_t i = 0; i < kRandomLength; ++i) suffix += kRandomLetters[pick(source)];
  return suffix;
}

void close_fd(int& fd) {
  if (fd >= 0) ::close(fd);
  fd = -1;
}

bool same_file(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// Whether `name` in `parent_fd` is still the folder open as `fd`: a folder
// removed (or replaced) between its making and its flock is not.
bool still_linked(int parent_fd, const std::string& name, int fd) {
  struct stat at_name {};
  struct stat open {};
  return ::fstatat(parent_fd, name.c_str(), &at_name, AT_SYMLINK_NOFOLLOW) == 0 && ::fstat(fd, &open) == 0 &&
         same_file(at_name, open);
}

// Marks the open folder as in use. False only when another holds it; a
// file system without flock leaves it unmarked (and the sweep then never
// takes it for abandoned).
bool hold(int fd) { return ::flock(fd, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK; }

// Takes a folder for removal: true when nobody holds it.
bool take_abandoned(int fd) { return ::flock(fd, LOCK_EX | LOCK_NB) == 0; }

// The names in the open folder `fd`, but "." and "..".
std::vector<std::string> entries_of(int fd) {
  std::vector<std::string> names;
  const int listing_fd = ::dup(fd);
  if (listing_fd < 0) return names;
  DIR* listing = ::fdopendir(listing_fd);
  if (!listing) {
    ::close(listing_fd);
    return names;
  }
  // The copy shares the position of `fd`, which an earlier listing left at
  // the end.
  ::rewinddir(listing);
  while (const dirent* entry = ::readdir(listing)) {
    const std::string_view name = entry->d_name;
    if (name != "." && name != "..") names.emplace_back(name);
  }
  ::closedir(listing);
  return names;
}

// Unlinks everything but folders inside the open folder `fd`; a link is
// removed, never followed.
void empty_folder(int fd) {
  for (const std::string& name : entries_of(fd)) ::unlinkat(fd, name.c_str(), 0);
}

// Whether the open folder `fd` holds a folder: not one the engine wrote.
bool holds_a_folder(int fd) {
  for (const std::string& name : entries_of(fd)) {
    struct stat info {};
    if (::fstatat(fd, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0 || S_ISDIR(info.st_mode)) return true;
  }
  return false;
}

// Empties the folder `name` (open as `fd`) in `parent_fd` and removes it.
// True when it is gone.
bool remove_folder(int parent_fd, const std::string& name, int fd) {
  empty_folder(fd);
  return ::unlinkat(parent_fd, name.c_str(), AT_REMOVEDIR) == 0;
}

// Moves `from` in `from_fd` to `to` in `to_fd` unless `to` exists (errno
// EEXIST then). Where the file system cannot rename without replacing, a
// hard link (which never replaces) and the old name's removal.
bool move_no_replace(int from_fd, const std::string& from, int to_fd, const std::string& to) {
  if (::renameat2(from_fd, from.c_str(), to_fd, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS) return false;
  if (::linkat(from_fd, from.c_str(), to_fd, to.c_str(), 0) != 0) return false;
  ::unlinkat(from_fd, from.c_str(), 0);
  return true;
}

}  // namespace

std::string download_folder_of(const std::optional<std::string>& desktop_folder, std::string_view home) {
  if (desktop_folder) return *desktop_folder;
  std::string folder(home);
  if (!folder.ends_with('/')) folder += '/';
  return folder + "Downloads";
}

bool is_private_folder_name(std::string_view name) {
  if (!name.starts_with(kPrivateFolderPrefix)) return false;
  std::string_view rest = name.substr(kPrivateFolderPrefix.size());
  const auto dash = rest.find('-');
  if (dash == 0 || dash == std::string_view::npos) return false;
  for (const char c : rest.substr(0, dash)) {
    if (c < '0' || c > '9') return false;
  }
  rest = rest.substr(dash + 1);
  if (rest.size() != kRandomLength) return false;
  for (const char c : rest) {
    if (!is_letter_or_digit(c)) return false;
  }
  return true;
}

Result<PrivateDownloadFolder> PrivateDownloadFolder::create(const std::string& folder, std::string file_name) {
  int folder_fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder_fd < 0) return Error{"cannot open the folder " + folder + ": " + error_text(errno)};
  const std::string owner = std::string(kPrivateFolderPrefix) + std::to_string(::getpid()) + "-";
  for (int attempt = 0; attempt < kFolderAttempts; ++attempt) {
    const std::string name = owner + random_suffix();
    if (::mkdirat(folder_fd, name.c_str(), 0700) != 0) {
      if (errno == EEXIST) continue;
      const int error = errno;
      close_fd(folder_fd);
      return Error{"cannot make a folder in " + folder + ": " + error_text(error)};
    }
    int own_fd = ::openat(folder_fd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (own_fd < 0) continue;  // taken away before it could be opened
    // Held by another, or removed before the flock: a sweep of another run
    // took it for abandoned, and removes it if it has not yet.
    if (!hold(own_fd) || !still_linked(folder_fd, name, own_fd)) {
      close_fd(own_fd);
      continue;
    }
    return PrivateDownloadFolder(folder, folder_fd, name, own_fd, std::move(file_name));
  }
  close_fd(folder_fd);
  return Error{"cannot make a folder of its own in " + folder};
}

PrivateDownloadFolder::PrivateDownloadFolder(std::string folder, int folder_fd, std::string name, int own_fd,
                                             std::string file_name)
    : folder_(std::move(folder)),
      folder_fd_(folder_fd),
      name_(std::move(name)),
      own_fd_(own_fd),
      file_name_(std::move(file_name)),
      file_path_(folder_ + "/" + name_ + "/" + file_name_) {}

PrivateDownloadFolder::PrivateDownloadFolder(PrivateDownloadFolder&& other) noexcept
    : folder_(std::move(other.folder_)),
      folder_fd_(std::exchange(other.folder_fd_, -1)),
      name_(std::move(other.name_)),
      own_fd_(std::exchange(other.own_fd_, -1)),
      file_name_(std::move(other.file_name_)),
      file_path_(std::move(other.file_path_)) {}

PrivateDownloadFolder& PrivateDownloadFolder::operator=(PrivateDownloadFolder&& other) noexcept {
  if (this != &other) {
    remove();
    folder_ = std::move(other.folder_);
    folder_fd_ = std::exchange(other.folder_fd_, -1);
    name_ = std::move(other.name_);
    own_fd_ = std::exchange(other.own_fd_, -1);
    file_name_ = std::move(other.file_name_);
    file_path_ = std::move(other.file_path_);
  }
  return *this;
}

PrivateDownloadFolder::~PrivateDownloadFolder() { remove(); }

Result<std::string> PrivateDownloadFolder::move_to_free_name() {
  struct stat written {};
  if (::fstatat(own_fd_, file_name_.c_str(), &written, AT_SYMLINK_NOFOLLOW) != 0) {
    return Error{"the engine left no file: " + error_text(errno)};
  }
  if (!S_ISREG(written.st_mode)) return Error{"the engine left no regular file"};
  for (int n = 0; n < kNameCandidates; ++n) {
    const std::string candidate = numbered_name(file_name_, n);
    if (move_no_replace(own_fd_, file_name_, folder_fd_, candidate)) return folder_ + "/" + candidate;
    if (errno != EEXIST) return Error{"cannot move it into " + folder_ + ": " + error_text(errno)};
  }
  return Error{"no free name for " + file_name_ + " in " + folder_};
}

std::optional<std::string> PrivateDownloadFolder::write_problem(std::uint64_t bytes) const {
  const int probe = ::openat(own_fd_, kProbeName, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (probe < 0) {
    // No room for one more file is a cause as well.
    if (errno == ENOSPC || errno == EDQUOT) return error_text(errno);
    return std::nullopt;
  }
  const auto length = static_cast<off_t>(bytes > 0 ? bytes : 1);
  const int error = ::posix_fallocate(probe, 0, length);
  ::close(probe);
  ::unlinkat(own_fd_, kProbeName, 0);
  if (error == 0 || error == EOPNOTSUPP || error == EINVAL || error == ENOSYS) return std::nullopt;
  return error_text(error);
}

void PrivateDownloadFolder::remove() {
  if (own_fd_ >= 0) remove_folder(folder_fd_, name_, own_fd_);
  close_fd(own_fd_);
  close_fd(folder_fd_);
}

std::vector<std::string> remove_abandoned_download_folders(const std::string& folder) {
  std::vector<std::string> removed;
  int folder_fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder_fd < 0) return removed;
  for (const std::string& name : entries_of(folder_fd)) {
    if (!is_private_folder_name(name)) continue;
    struct stat info {};
    if (::fstatat(folder_fd, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (!S_ISDIR(info.st_mode) || info.st_uid != ::geteuid()) continue;
    int fd = ::openat(folder_fd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) continue;
    if (take_abandoned(fd) && !holds_a_folder(fd) && remove_folder(folder_fd, name, fd)) removed.push_back(name);
    close_fd(fd);
  }
  close_fd(folder_fd);
  return removed;
}

}  // namespace orvalis
