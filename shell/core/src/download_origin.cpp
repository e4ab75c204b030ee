/*
 * Admits a download when the window accepts downloads, the app's own view started it and its URI
 * is an object URL of the page origin or the dev origin; otherwise the first check that fails
 * gives the reason.
 */
#include "core/download_origin.h"

#include "core/origin.h"

namespace orvalis {
namespace {

// "blob:" + origin + "/" + a non-empty id: the form an object URL of that
// origin takes.
bool is_object_url_of(std::string_view origin, std::string_view uri) {
  if (!uri.starts_with(kObjectUrlScheme)) return false;
  const std::string_view rest = uri.substr(kObjectUrlScheme.size());
  // The size test comes before the index and keeps it in range; it also refuses an origin followed
  // by "/" alone.
  return belongs_to(rest, origin) && rest.size() > origin.size() + 1 && rest[origin.size()] == '/';
}

}  // namespace

bool is_own_download_uri(std::string_view uri, const Origins& origins) {
  return is_object_url_of(origins.page, uri) || is_object_url_of(origins.dev, uri);
}

Result<void> admit_download(const WindowSpec& window, bool from_app_view, std::string_view uri,
                            const Origins& origins) {
  if (!window.accept_downloads) return Error{"the window does not accept downloads"};
  if (!from_app_view) return Error{"not started by the app's window"};
  if (!is_own_download_uri(uri, origins)) return Error{"not made by the app's own page"};
  return {};
}

}  // namespace orvalis
