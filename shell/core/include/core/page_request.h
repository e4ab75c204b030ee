// Answering the web view's requests for the private page origin.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/app_config.h"
#include "core/asset_bundle.h"

namespace orvalis {

struct PageAnswer {
  int status = 200;
  std::string content_type;  // "text/html", "text/css", "text/javascript", "text/plain"
  std::vector<std::uint8_t> body;
  std::optional<std::string> csp;  // set for documents only
};

// The asset path a page URL names: query and fragment cut, the origin and
// one trailing "/" taken off, percent-decoded, invalid UTF-8 repaired, the
// leading "/" dropped; "index.html" for the bare origin.
std::string request_path(std::string_view url);

// Key lookup with the fallback chain, content type, and policy header.
PageAnswer answer_page_request(const AssetBundle& bundle, const AppConfig& config, std::string_view url);

}  // namespace orvalis
