#include "core/navigation_rule.h"

namespace orvalis {
namespace {

constexpr std::string_view kObjectUrlPrefix = "blob:";
constexpr std::string_view kEmptyFrames[] = {"about:blank", "about:srcdoc"};

// `uri` names a resource of `origin` itself, not of a host that merely
// starts with the same letters ("orvalis://localhost.evil/",
// "orvalis://localhost@evil/", "orvalis://localhost:1/").
bool belongs_to(std::string_view uri, std::string_view origin) {
  if (origin.empty() || !uri.starts_with(origin)) return false;
  const std::string_view rest = uri.substr(origin.size());
  return rest.empty() || rest.front() == '/' || rest.front() == '?' || rest.front() == '#';
}

bool is_app_page(std::string_view uri, std::string_view page_origin, std::string_view dev_origin) {
  return belongs_to(uri, page_origin) || belongs_to(uri, dev_origin);
}

}  // namespace

bool may_show_in_window(std::string_view uri, std::string_view page_origin, std::string_view dev_origin) {
  for (std::string_view empty : kEmptyFrames) {
    if (uri == empty) return true;
  }
  if (uri.starts_with(kObjectUrlPrefix)) {
    // An object URL carries the origin of the page that made it.
    return is_app_page(uri.substr(kObjectUrlPrefix.size()), page_origin, dev_origin);
  }
  return is_app_page(uri, page_origin, dev_origin);
}

}  // namespace orvalis
