// Whether an address belongs to an origin: the one comparison the window's
// navigation rule and the download check share.
#pragma once

#include <string_view>

namespace orvalis {

inline constexpr std::string_view kObjectUrlScheme = "blob:";

// `uri` names a resource of `origin` itself, not of a host that merely
// starts with the same letters ("orvalis://localhost.evil/",
// "orvalis://localhost@evil/", "orvalis://localhost:1/"). An empty origin
// (the dev server's, outside a development build) owns nothing.
constexpr bool belongs_to(std::string_view uri, std::string_view origin) {
  if (origin.empty() || !uri.starts_with(origin)) return false;
  const std::string_view rest = uri.substr(origin.size());
  return rest.empty() || rest.front() == '/' || rest.front() == '?' || rest.front() == '#';
}

}  // namespace orvalis
