#include "core/download_origin.h"

#include "core/origin.h"

namespace orvalis {
namespace {

// "blob:" + origin + "/" + a non-empty id: the form an object URL of that
// origin takes.
bool is_object_url_of(std::string_view origin, std::string_view uri) {
  if (!uri.starts_with(kObjectUrlScheme)) return false;
  const std::string_view rest = uri.substr(kObjectUrlScheme.size());
  return belongs_to(rest, origin) && rest.size() > origin.size() + 1 && rest[origin.size()] == '/';
}

}  // namespace

bool is_own_download_uri(std::string_view uri, const Origins& origins) {
  return is_object_url_of(origins.page, uri) || is_object_url_of(origins.dev, uri);
}

}  // namespace orvalis
