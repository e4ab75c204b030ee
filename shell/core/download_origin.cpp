#include "core/download_origin.h"

#include "core/app_config.h"
#include "core/dev_server.h"

namespace orvalis {
namespace {

constexpr std::string_view kBlobScheme = "blob:";

// "blob:" + origin + "/" + a non-empty id: the form an object URL of that
// origin takes. Anything after the origin but "/" (a port, a longer host,
// user info) makes it another origin.
bool is_object_url_of(std::string_view origin, std::string_view uri) {
  if (!uri.starts_with(kBlobScheme)) return false;
  const std::string_view rest = uri.substr(kBlobScheme.size());
  return rest.starts_with(origin) && rest.size() > origin.size() + 1 && rest[origin.size()] == '/';
}

}  // namespace

bool is_own_download_uri(std::string_view uri) {
  if (is_object_url_of(kPageOrigin, uri)) return true;
  if constexpr (!kDevServerOrigin.empty()) return is_object_url_of(kDevServerOrigin, uri);
  return false;
}

}  // namespace orvalis
