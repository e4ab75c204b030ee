// The app's origins and whether an address belongs to one: the one
// comparison the window's navigation rule, the download check, the
// bridge's caller check and the page requests share.
#pragma once

#include <cstddef>
#include <string_view>

namespace orvalis {

inline constexpr std::string_view kObjectUrlScheme = "blob:";

// The origins whose pages are the app's, as WebKit writes them: scheme and
// host in lower case, no default port. The app's record carries them.
struct Origins {
  std::string_view page;  // the shell's own page origin, "scheme://host"
  std::string_view dev;   // the dev server's, in a development build only; else empty
};

// `uri` names a resource of `origin` itself, not of a host that merely
// starts with the same letters ("orvalis://localhost.evil/",
// "orvalis://localhost@evil/", "orvalis://localhost:1/"). An empty origin
// (the dev server's, outside a development build) owns nothing.
constexpr bool belongs_to(std::string_view uri, std::string_view origin) {
  if (origin.empty() || !uri.starts_with(origin)) return false;
  const std::string_view rest = uri.substr(origin.size());
  return rest.empty() || rest.front() == '/' || rest.front() == '?' || rest.front() == '#';
}

// A frame whose location is a page of `origin` and whose own origin is
// that origin.
constexpr bool is_frame_of(std::string_view frame_url, std::string_view frame_origin, std::string_view origin) {
  return frame_origin == origin && belongs_to(frame_url, origin);
}

// The scheme of "scheme://host": the part before "://"; empty for text
// without one.
constexpr std::string_view scheme_of(std::string_view origin) {
  const std::size_t end = origin.find("://");
  return end == std::string_view::npos ? std::string_view{} : origin.substr(0, end);
}

}  // namespace orvalis
