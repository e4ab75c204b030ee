/*
 * Turns a suggested name into a bare file name, then tries numbered variants until one can be
 * created in the folder.
 */
#include "download_names.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace orvalis {
namespace {

constexpr int kMaxCandidates = 10000;

}  // namespace

std::string safe_download_name(std::string_view suggested) {
  const auto slash = suggested.find_last_of('/');
  // A trailing slash, as in "a/b/", leaves an empty name, which becomes "download".
  std::string_view name = slash == std::string_view::npos ? suggested : suggested.substr(slash + 1);
  if (name.empty() || name == "." || name == "..") return "download";
  return std::string(name);
}

std::string numbered_name(std::string_view name, int n) {
  if (n == 0) return std::string(name);
  const auto dot = name.find_last_of('.');
  // For n = 1, "a.tar.gz" gives "a.tar (1).gz", while ".profile" counts as all stem and gives
  // ".profile (1)".
  const bool has_extension = dot != std::string_view::npos && dot > 0;
  const std::string_view stem = has_extension ? name.substr(0, dot) : name;
  const std::string_view extension = has_extension ? name.substr(dot) : std::string_view{};
  return std::string(stem) + " (" + std::to_string(n) + ")" + std::string(extension);
}

Reservation reserve_download_path(const std::string& folder, std::string_view suggested) {
  const std::string name = safe_download_name(suggested);
  for (int n = 0; n < kMaxCandidates; ++n) {
    const std::string path = folder + "/" + numbered_name(name, n);
    // O_EXCL makes the existence check and the creation one step, so two processes cannot both get
    // the name.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd >= 0) {
      ::close(fd);
      return {.path = path, .error = {}};
    }
    // Only a taken name moves on to the next number; other errors, such as a missing folder, end
    // the search.
    if (errno != EEXIST) return {.path = {}, .error = path + ": " + std::strerror(errno)};
  }
  return {.path = {}, .error = "no free name for " + name + " in " + folder};
}

}  // namespace orvalis
