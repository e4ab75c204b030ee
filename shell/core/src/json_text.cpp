/*
 * Wraps text in quotes as a JSON string, escaping quotes, backslashes and bytes below 0x20; other
 * bytes, UTF-8 included, pass unchanged.
 */
#include "core/json_text.h"

namespace orvalis {

std::string json_quote(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out = "\"";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte < 0x20) {
      out += "\\u00";
      out += kHex[byte >> 4];
      out += kHex[byte & 0xF];
    } else {
      out += c;
    }
  }
  out += '"';
  return out;
}

}  // namespace orvalis
