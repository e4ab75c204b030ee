#include "core/navigation_rule.h"

#include "core/origin.h"

namespace orvalis {
namespace {

constexpr std::string_view kEmptyFrames[] = {"about:blank", "about:srcdoc"};

bool is_app_page(std::string_view uri, std::string_view page_origin, std::string_view dev_origin) {
  return belongs_to(uri, page_origin) || belongs_to(uri, dev_origin);
}

}  // namespace

bool may_show_in_window(std::string_view uri, std::string_view page_origin, std::string_view dev_origin) {
  for (std::string_view empty : kEmptyFrames) {
    if (uri == empty) return true;
  }
  if (uri.starts_with(kObjectUrlScheme)) {
    // An object URL carries the origin of the page that made it.
    return is_app_page(uri.substr(kObjectUrlScheme.size()), page_origin, dev_origin);
  }
  return is_app_page(uri, page_origin, dev_origin);
}

}  // namespace orvalis
