// A version text read as numbers, for an engine that wants them apart.
#pragma once

#include <cstdint>
#include <string_view>

namespace orvalis {

struct VersionParts {
  std::uint64_t major = 0, minor = 0, micro = 0;

  bool operator==(const VersionParts&) const = default;
};

// "major.minor.micro"; a missing or unreadable part counts as 0, and
// reading stops at the first character that is neither a digit nor a dot.
VersionParts version_parts(std::string_view version);

}  // namespace orvalis
