/*
 * Reads up to three dot-separated numbers, stopping where no dot follows: "1..3" gives 1, 0, 3.
 */
#include "core/version_parts.h"

#include <charconv>

namespace orvalis {

VersionParts version_parts(std::string_view version) {
  VersionParts parts;
  const char* at = version.data();
  const char* end = version.data() + version.size();
  for (std::uint64_t* part : {&parts.major, &parts.minor, &parts.micro}) {
    const auto [next, error] = std::from_chars(at, end, *part);
    // On overflow next still lies past the digits, so later parts are read as usual.
    if (error != std::errc{}) *part = 0;
    at = next;
    if (at == end || *at != '.') break;
    ++at;
  }
  return parts;
}

}  // namespace orvalis
