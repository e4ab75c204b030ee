// A strict reader for one JSON object (RFC 8259), enough to take apart the
// bridge relay's messages without trusting them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/result.h"

namespace orvalis {

enum class JsonKind { Null, Boolean, Number, String, Array, Object };

struct JsonMember {
  std::string key;  // decoded
  JsonKind kind;
  std::string_view raw;      // the value's exact text within the input
  std::string string_value;  // decoded, for strings only
};

inline constexpr int kJsonMaxDepth = 64;

// The members of the top-level object in input order (duplicates kept);
// an error with the reason for anything that is not exactly one well-formed
// object, optionally surrounded by whitespace, nested at most
// kJsonMaxDepth levels.
Result<std::vector<JsonMember>> read_json_object(std::string_view text);

}  // namespace orvalis
