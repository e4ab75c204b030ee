#include "core/navigation_rule.h"

#include "core/origin.h"

namespace orvalis {
namespace {

constexpr std::string_view kEmptyFrames[] = {"about:blank", "about:srcdoc"};

bool is_app_page(std::string_view uri, const Origins& origins) {
  return belongs_to(uri, origins.page) || belongs_to(uri, origins.dev);
}

}  // namespace

bool may_show_in_window(std::string_view uri, const Origins& origins) {
  for (std::string_view empty : kEmptyFrames) {
    if (uri == empty) return true;
  }
  if (uri.starts_with(kObjectUrlScheme)) {
    // An object URL carries the origin of the page that made it.
    return is_app_page(uri.substr(kObjectUrlScheme.size()), origins);
  }
  return is_app_page(uri, origins);
}

}  // namespace orvalis
