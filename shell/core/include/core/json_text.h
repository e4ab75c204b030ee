// Writing JSON text: the one piece both the bridge and its tests need.
#pragma once

#include <string>
#include <string_view>

namespace orvalis {

// The text as a JSON string literal: quotes and backslashes escaped, control
// characters (NUL included) as \u00XX, every other byte as it is.
std::string json_quote(std::string_view text);

}  // namespace orvalis
