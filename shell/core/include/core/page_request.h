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
  std::string_view reason = "OK";  // the status line's phrase
  std::string content_type;        // "text/html", "text/css", "text/javascript", "text/plain"
  std::vector<std::uint8_t> body;
  std::optional<std::string> csp;  // set for documents only
};

struct ResponseHeader {
  std::string_view name;
  std::string_view value;
};

// The headers the answer goes out with, in order: its content type (which
// the page's fetch() reads as a header) and, for a document, its policy.
// They point into `answer`.
std::vector<ResponseHeader> response_headers(const PageAnswer& answer);

// The asset path a page URL of `origin` names: query and fragment cut, the
// origin and one trailing "/" taken off, percent-decoded, invalid UTF-8
// repaired, the leading "/" dropped; "index.html" for the bare origin (and
// for a URL of another origin, which names nothing of the app's).
std::string request_path(std::string_view url, std::string_view origin);

// Key lookup with the fallback chain, content type, and policy header.
PageAnswer answer_page_request(const AssetBundle& bundle, const AppConfig& config, std::string_view url);

}  // namespace orvalis
