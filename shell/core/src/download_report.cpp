/*
 * Formats the line that reports a download as not saved, with the name cut and control characters
 * replaced so that it stays one line.
 */
#include "core/download_report.h"

#include <cstddef>

#include "core/utf8.h"

namespace orvalis {
namespace {

constexpr std::size_t kLongestName = 200;

// Bytes from 0x80 up are not control bytes here, so UTF-8 text survives.
bool is_control(unsigned char byte) { return byte < 0x20 || byte == 0x7F; }

std::string one_line(std::string_view text) {
  std::string line(text);
  for (char& c : line) {
    if (is_control(static_cast<unsigned char>(c))) c = '?';
  }
  return line;
}

std::string shortened(std::string_view name) {
  if (name.size() <= kLongestName) return std::string(name);
  // The dots come on top of the limit: at most 203 bytes.
  return std::string(utf8_prefix(name, kLongestName)) + "...";
}

}  // namespace

std::string download_not_saved_line(std::string_view name, std::string_view reason) {
  return "orvalis: download not saved: " + one_line(shortened(name)) + ": " + one_line(reason) + "\n";
}

}  // namespace orvalis
