/*
 * Checks and formats values of the app's configuration: a colour as CSS text, the main window, and
 * the form of an application id.
 */
#include "core/config_rules.h"

#include <cstddef>
#include <cstdint>

namespace orvalis {
namespace {

constexpr std::size_t kApplicationIdMax = 255;

bool is_element_char(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

// A leading digit is refused; a leading "-" or "_" is not.
bool is_valid_element(std::string_view element) {
  if (element.empty() || (element.front() >= '0' && element.front() <= '9')) return false;
  for (char c : element) {
    if (!is_element_char(c)) return false;
  }
  return true;
}

}  // namespace

std::string css_colour(Rgb colour) {
  constexpr std::string_view kDigits = "0123456789abcdef";
  std::string text = "#";
  for (std::uint8_t channel : {colour.red, colour.green, colour.blue}) {
    // High half first: channel 10 gives "0a", so a channel always takes two digits.
    text += kDigits[channel >> 4];
    text += kDigits[channel & 0xf];
  }
  return text;
}

// The pointer is into `config` and must not outlive it.
const WindowSpec* main_window(const AppConfig& config) {
  return config.windows.empty() ? nullptr : &config.windows.front();
}

bool is_valid_application_id(std::string_view id) {
  if (id.size() > kApplicationIdMax) return false;
  std::size_t elements = 0;
  while (true) {
    const std::size_t dot = id.find('.');
    // Without a dot, substr takes the whole rest. "a..b" and "a." both yield an empty element and
    // fail here.
    if (!is_valid_element(id.substr(0, dot))) return false;
    ++elements;
    if (dot == std::string_view::npos) break;
    id.remove_prefix(dot + 1);
  }
  return elements >= 2;
}

}  // namespace orvalis
