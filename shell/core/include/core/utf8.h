// UTF-8 repair for text that arrives as bytes (request paths, documents).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace orvalis {

// Copies `bytes`, replacing each maximal invalid subsequence with U+FFFD
// (the Unicode "substitution of maximal subparts" practice).
std::string utf8_lossy(std::string_view bytes);

// True when `bytes` is well-formed UTF-8 (no surrogates, no overlongs).
bool is_valid_utf8(std::string_view bytes);

// The longest start of `text` of at most `bytes` bytes that does not end
// inside a character: a cut that never splits a multi-byte sequence.
std::string_view utf8_prefix(std::string_view text, std::size_t bytes);

// Appends the UTF-8 form of a Unicode scalar value.
void append_utf8(std::string& out, char32_t code_point);

}  // namespace orvalis
