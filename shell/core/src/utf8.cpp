/*
 * Validates, repairs, shortens and writes UTF-8. Checking and repairing both walk the text with
 * sequence_at, which returns a positive length for a good sequence and a negative one for a bad
 * stretch, never zero, so their loops always advance. utf8_prefix and append_utf8 do no such
 * checking and rely on their input.
 */
#include "core/utf8.h"

#include <cstddef>

namespace orvalis {
namespace {

// U+FFFD, encoded in UTF-8.
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

struct Lead {
  int continuation_bytes;  // -1: not a lead byte
  unsigned char second_min, second_max;
};

// Well-formed UTF-8 (Unicode Table 3-7): the allowed range of the second
// byte depends on the lead; later bytes are always 80..BF.
Lead classify(unsigned char b) {
  if (b < 0x80) return {0, 0, 0};
  // C0 and C1 are left out because they could only start overlong forms of ASCII.
  if (b >= 0xC2 && b <= 0xDF) return {1, 0x80, 0xBF};
  // A second byte below A0 would be an overlong form of a two-byte character.
  if (b == 0xE0) return {2, 0xA0, 0xBF};
  // Stopping at 9F keeps out the surrogates D800 to DFFF.
  if (b == 0xED) return {2, 0x80, 0x9F};
  if (b >= 0xE1 && b <= 0xEF) return {2, 0x80, 0xBF};
  if (b == 0xF0) return {3, 0x90, 0xBF};
  if (b >= 0xF1 && b <= 0xF3) return {3, 0x80, 0xBF};
  // Stopping at 8F keeps the result at or below U+10FFFF.
  if (b == 0xF4) return {3, 0x80, 0x8F};
  return {-1, 0, 0};
}

// Length of the well-formed sequence at `at`, or a negative number whose
// magnitude is the length of the maximal invalid subpart to replace.
std::ptrdiff_t sequence_at(std::string_view s, std::size_t at) {
  const Lead lead = classify(static_cast<unsigned char>(s[at]));
  if (lead.continuation_bytes < 0) return -1;
  std::size_t i = at + 1;
  for (int k = 0; k < lead.continuation_bytes; ++k, ++i) {
    const unsigned char lo = k == 0 ? lead.second_min : 0x80;
    const unsigned char hi = k == 0 ? lead.second_max : 0xBF;
    // Cut off by the end: E2 82 as the last two bytes gives -2, so one U+FFFD replaces both.
    if (i >= s.size()) return -static_cast<std::ptrdiff_t>(i - at);
    const auto b = static_cast<unsigned char>(s[i]);
    // The offending byte is not counted and is examined again as a lead: E2 41 gives -1, and the
    // "A" survives.
    if (b < lo || b > hi) return -static_cast<std::ptrdiff_t>(i - at);
  }
  return static_cast<std::ptrdiff_t>(i - at);
}

}  // namespace

std::string utf8_lossy(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  std::size_t at = 0;
  while (at < bytes.size()) {
    const std::ptrdiff_t n = sequence_at(bytes, at);
    if (n > 0) {
      out.append(bytes.substr(at, static_cast<std::size_t>(n)));
      at += static_cast<std::size_t>(n);
    } else {
      out.append(kReplacement);
      at += static_cast<std::size_t>(-n);
    }
  }
  return out;
}

bool is_valid_utf8(std::string_view bytes) {
  for (std::size_t at = 0; at < bytes.size();) {
    const std::ptrdiff_t n = sequence_at(bytes, at);
    if (n <= 0) return false;
    at += static_cast<std::size_t>(n);
  }
  return true;
}

std::string_view utf8_prefix(std::string_view text, std::size_t bytes) {
  // Past this test text[bytes] exists. While it is a continuation byte the cut would split a
  // character, so the cut moves back: C3 A9 limited to 1 byte gives an empty result, not a lone
  // C3.
  if (text.size() <= bytes) return text;
  while (bytes > 0 && (static_cast<unsigned char>(text[bytes]) & 0xC0) == 0x80) --bytes;
  return text.substr(0, bytes);
}

// The caller must pass a valid code point: surrogates and values above 0x10FFFF are not checked.
// Example: U+20AC takes the three-byte branch and gives E2 82 AC.
void append_utf8(std::string& out, char32_t code_point) {
  const auto byte = [&out](char32_t v) { out += static_cast<char>(static_cast<unsigned char>(v)); };
  if (code_point < 0x80) {
    byte(code_point);
  } else if (code_point < 0x800) {
    byte(0xC0 | (code_point >> 6));
    byte(0x80 | (code_point & 0x3F));
  } else if (code_point < 0x10000) {
    byte(0xE0 | (code_point >> 12));
    byte(0x80 | ((code_point >> 6) & 0x3F));
    byte(0x80 | (code_point & 0x3F));
  } else {
    byte(0xF0 | (code_point >> 18));
    byte(0x80 | ((code_point >> 12) & 0x3F));
    byte(0x80 | ((code_point >> 6) & 0x3F));
    byte(0x80 | (code_point & 0x3F));
  }
}

}  // namespace orvalis
