/*
 * Makes file names for downloads: reduces a suggested name to its last path part, numbers it when
 * it is taken, and cuts it so that even the highest number still fits the folder's limit in bytes.
 */
#include "core/download_names.h"

#include <limits.h>
#include <unistd.h>

#include "core/utf8.h"

namespace orvalis {
namespace {

// What the longest numbered variant adds to a name: " (9999)".
std::size_t longest_number_suffix() { return numbered_name("", kNameCandidates - 1).size(); }

}  // namespace

// "/tmp/a.txt" gives "a.txt"; "a/" leaves nothing after the slash and gives "download".
std::string safe_download_name(std::string_view suggested) {
  const auto slash = suggested.find_last_of('/');
  std::string_view name = slash == std::string_view::npos ? suggested : suggested.substr(slash + 1);
  if (name.empty() || name == "." || name == "..") return "download";
  return std::string(name);
}

// "a.tar.gz" with 2 gives "a.tar (2).gz". The only dot of ".profile" is in front, so it has no
// extension and gives ".profile (2)".
std::string numbered_name(std::string_view name, int n) {
  if (n == 0) return std::string(name);
  const auto dot = name.find_last_of('.');
  const bool has_extension = dot != std::string_view::npos && dot > 0;
  const std::string_view stem = has_extension ? name.substr(0, dot) : name;
  const std::string_view extension = has_extension ? name.substr(dot) : std::string_view{};
  return std::string(stem) + " (" + std::to_string(n) + ")" + std::string(extension);
}

std::string fit_download_name(std::string_view name, std::size_t name_max) {
  const std::size_t suffix = longest_number_suffix();
  if (name_max <= suffix) return std::string(utf8_prefix(name, 1));
  // Where numbered_name puts the number does not matter: every variant is
  // the name plus the suffix.
  const std::size_t budget = name_max - suffix;
  if (name.size() <= budget) return std::string(name);
  const auto dot = name.find_last_of('.');
  if (dot != std::string_view::npos && dot > 0) {
    const std::string_view extension = name.substr(dot);
    if (extension.size() < budget) {
      // The stem bears the cut: with a budget of 248 and ".png", at most 244 bytes of it remain.
      const std::string_view stem = utf8_prefix(name.substr(0, dot), budget - extension.size());
      if (!stem.empty()) return std::string(stem) + std::string(extension);
    }
  }
  // No extension, or one that leaves no room for a stem: the name is cut at its end.
  return std::string(utf8_prefix(name, budget));
}

std::size_t folder_name_max(const std::string& folder) {
  const long limit = ::pathconf(folder.c_str(), _PC_NAME_MAX);
  // pathconf gives -1 both on an error and when there is no limit.
  return limit > 0 ? static_cast<std::size_t>(limit) : NAME_MAX;
}

}  // namespace orvalis
