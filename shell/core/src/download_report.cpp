#include "core/download_report.h"

#include <cstddef>

namespace orvalis {
namespace {

constexpr std::size_t kLongestName = 200;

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
  std::size_t end = kLongestName;
  while (end > 0 && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80) --end;
  return std::string(name.substr(0, end)) + "...";
}

}  // namespace

std::string download_not_saved_line(std::string_view name, std::string_view reason) {
  return "orvalis: download not saved: " + one_line(shortened(name)) + ": " + one_line(reason) + "\n";
}

}  // namespace orvalis
