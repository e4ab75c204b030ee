/*
 * Answers a page request from the asset bundle. request_path turns the URL into a decoded relative
 * path, look_up tries several keys for it, and the key that matched, not the one requested,
 * decides the content type and whether a policy is sent. response_headers then turns the finished
 * answer into header pairs.
 */
#include "core/page_request.h"

#include "core/csp.h"
#include "core/origin.h"
#include "core/utf8.h"

namespace orvalis {
namespace {

constexpr std::string_view kDocument = "/index.html";

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A "%" that is not followed by two hex digits stays as it is.
std::string percent_decode(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Both digits must lie inside the text: "%41" has size 3, so at i = 0 the test 2 < 3 holds,
    // while "%4" is copied as it is.
    if (text[i] == '%' && i + 2 < text.size()) {
      const int hi = hex_value(text[i + 1]);
      const int lo = hex_value(text[i + 2]);
      if (hi >= 0 && lo >= 0) {
        out += static_cast<char>(hi * 16 + lo);
        // With the loop's own step this passes three characters. Decoded output is not scanned
        // again, so "%2541" becomes "%41", not "A".
        i += 2;
        continue;
      }
    }
    out += text[i];
  }
  return out;
}

// The part after the origin. A URL of another origin, including one whose
// host merely begins with ours ("orvalis://localhost.evil/"), has no path.
std::string_view path_after_origin(std::string_view url, std::string_view origin) {
  // The empty result makes request_path answer "index.html", so a foreign URL gets the document
  // rather than an error.
  if (!belongs_to(url, origin)) return {};
  return url.substr(origin.size());
}

std::string_view content_type_for(std::string_view key) {
  if (key.ends_with(".html")) return "text/html";
  if (key.ends_with(".css")) return "text/css";
  if (key.ends_with(".js")) return "text/javascript";
  return "application/octet-stream";
}

struct Found {
  // The candidate that matched, which may be a fallback.
  std::string key;
  std::vector<std::uint8_t> bytes;
};

// The requested key, then with ".html", then with "/index.html", then the
// document itself: every path of the origin shows the application.
std::optional<Found> look_up(const AssetBundle& bundle, const std::string& key) {
  // Taken by value because the list's own elements are const and could not be moved into Found.
  for (std::string candidate : {key, key + ".html", key + "/index.html", std::string(kDocument)}) {
    if (auto bytes = bundle.get(candidate)) return Found{std::move(candidate), std::move(*bytes)};
  }
  return std::nullopt;
}

std::vector<std::uint8_t> bytes_of(std::string_view text) { return {text.begin(), text.end()}; }

}  // namespace

std::string request_path(std::string_view url, std::string_view origin) {
  // Cut before decoding, so an encoded "%3F" stays part of the path. After the origin,
  // "/docs/%41/?x=1" becomes "/docs/%41" and finally "docs/A".
  url = url.substr(0, url.find_first_of("?#"));
  std::string_view path = path_after_origin(url, origin);
  if (path.ends_with('/')) path.remove_suffix(1);
  // Decoding can produce arbitrary bytes: "%FF" alone is not UTF-8 and becomes U+FFFD.
  std::string decoded = utf8_lossy(percent_decode(path));
  if (decoded.empty()) return "index.html";
  if (decoded.front() == '/') decoded.erase(0, 1);
  return decoded;
}

std::vector<ResponseHeader> response_headers(const PageAnswer& answer) {
  std::vector<ResponseHeader> headers{{"Content-Type", answer.content_type}};
  if (answer.csp) headers.push_back({"Content-Security-Policy", *answer.csp});
  return headers;
}

PageAnswer answer_page_request(const AssetBundle& bundle, const AppConfig& config, std::string_view url) {
  const std::string path = request_path(url, config.origins.page);
  // Bundle keys are looked up with a leading slash, which request_path has usually removed.
  const std::string key = path.starts_with('/') ? path : "/" + path;

  std::optional<Found> found = look_up(bundle, key);
  // Reached only when the bundle lacks even kDocument, the last candidate, hence a server error
  // and not a 404.
  if (!found) {
    return PageAnswer{
        .status = 500,
        .reason = "Internal Server Error",
        .content_type = "text/plain",
        .body = bytes_of("asset not found: " + path),
        .csp = std::nullopt,
    };
  }

  PageAnswer answer;
  answer.content_type = content_type_for(found->key);
  if (found->key.ends_with(".html")) {
    const std::string_view raw(reinterpret_cast<const char*>(found->bytes.data()), found->bytes.size());
    // HTML is repaired to valid UTF-8; other assets below keep their exact bytes.
    answer.body = bytes_of(utf8_lossy(raw));
    const std::vector<std::string_view> hashes =
        config.csp_add_hashes ? bundle.hashes_for(found->key) : std::vector<std::string_view>{};
    // The policy goes out with HTML even when csp_add_hashes is off; then the hash list is empty.
    answer.csp = build_csp_header(config.csp, hashes);
  } else {
    answer.body = std::move(found->bytes);
  }
  return answer;
}

}  // namespace orvalis
