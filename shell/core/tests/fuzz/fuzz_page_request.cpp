// Any URL is answered with the built file that the request mapping names
// (the path, then the path with ".html", then with "/index.html", then the
// document), with that file's content type; documents, and only documents,
// carry the policy header, and it is exactly the policy written out in the
// tests' support (the configured directives and the script's hash). The
// mapping is worked out here on its own, from the request rules, so the
// target does not lean on the code it checks.
//
// Each input is answered twice: by the embedded bundle, and by the same
// bundle without its document, where a path the mapping cannot place must
// end in the 500 answer naming the decoded path.
//
//   fuzz_page_request -max_total_time=300 corpus/page_request
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "app/config.h"
#include "core/page_request.h"
#include "support.h"

namespace {

using orvalis::AssetBundle;
using orvalis::AssetFile;
using orvalis::PageAnswer;

constexpr std::string_view kDocument = "/index.html";

struct Expected {
  std::string key;
  std::string content_type;
  std::vector<std::uint8_t> body;
  bool document;
};

std::string_view type_of(std::string_view key) {
  if (key.ends_with(".html")) return "text/html";
  if (key.ends_with(".css")) return "text/css";
  return "text/javascript";
}

void check(bool property) {
  if (!property) std::abort();
}

std::vector<Expected> built_files() {
  std::vector<Expected> files;
  for (const AssetFile& file : orvalis::embedded_asset_bundle().files) {
    auto bytes = orvalis::embedded_asset_bundle().get(file.key);
    check(bytes.has_value());
    files.push_back(
        {std::string(file.key), std::string(type_of(file.key)), std::move(*bytes), file.key.ends_with(".html")});
  }
  return files;
}

// The embedded bundle less its document: the only way to reach the 500
// answer, which the shipped bundle never gives.
struct Headless {
  std::vector<AssetFile> files;
  AssetBundle bundle;
};

const Headless& headless_bundle() {
  static const Headless headless = [] {
    Headless made;
    const AssetBundle& full = orvalis::embedded_asset_bundle();
    for (const AssetFile& file : full.files) {
      if (file.key != kDocument) made.files.push_back(file);
    }
    made.bundle = AssetBundle{made.files, full.global_hashes, full.document_hashes};
    return made;
  }();
  return headless;
}

// --- The reference mapping -------------------------------------------------

constexpr std::string_view kOrigin = "orvalis://localhost";

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return 10 + c - 'a';
  if (c >= 'A' && c <= 'F') return 10 + c - 'A';
  return -1;
}

// The path of our origin, cut at the query or fragment and stripped of one
// trailing "/", with every "%" and two hex digits turned into their byte.
std::string decoded_path(std::string_view url) {
  const std::size_t end = url.find_first_of("?#");
  if (end != std::string_view::npos) url = url.substr(0, end);
  std::string_view path;
  if (url.starts_with(kOrigin) && url.size() > kOrigin.size() && url[kOrigin.size()] == '/') {
    path = url.substr(kOrigin.size());
  }
  if (path.ends_with('/')) path.remove_suffix(1);
  std::string decoded;
  for (std::size_t at = 0; at < path.size(); ++at) {
    if (path[at] == '%' && at + 2 < path.size() && hex_digit(path[at + 1]) >= 0 && hex_digit(path[at + 2]) >= 0) {
      decoded += static_cast<char>(hex_digit(path[at + 1]) * 16 + hex_digit(path[at + 2]));
      at += 2;
    } else {
      decoded += path[at];
    }
  }
  return decoded;
}

// The path as the 500 answer names it: "index.html" for an empty one, else
// without one leading "/".
std::string named_path(const std::string& decoded) {
  if (decoded.empty()) return "index.html";
  return decoded.front() == '/' ? decoded.substr(1) : decoded;
}

bool is_ascii(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// The file the request must be answered with among `files`, by the fallback
// chain; none when not even the document is there.
const Expected* mapped_file(const std::string& named, const std::vector<Expected>& files) {
  const std::string key = named.front() == '/' ? named : "/" + named;
  for (const std::string& candidate : {key, key + ".html", key + "/index.html", std::string(kDocument)}) {
    for (const Expected& file : files) {
      if (file.key == candidate) return &file;
    }
  }
  return nullptr;
}

// The answer is `file`, with its own type and, for the document only,
// exactly `policy`.
void check_answers(const PageAnswer& answer, const Expected& file, const std::string& policy) {
  check(answer.status == 200);
  check(answer.body == file.body);
  check(answer.content_type == file.content_type);
  check(answer.csp.has_value() == file.document);
  if (file.document) check(*answer.csp == policy);
}

// The 500 answer naming the path. A path with bytes beyond ASCII is named
// after its invalid sequences are replaced, which is checked elsewhere; here
// only its opening and that it is no file.
void check_not_found(const PageAnswer& answer, const std::string& named) {
  const std::string text = "asset not found: " + named;
  check(answer.status == 500);
  check(answer.content_type == "text/plain");
  check(!answer.csp.has_value());
  const std::string body(answer.body.begin(), answer.body.end());
  if (is_ascii(named)) {
    check(body == text);
  } else {
    check(body.starts_with("asset not found: "));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::vector<Expected> files = built_files();
  static const orvalis::AppConfig config = orvalis::make_app_config();
  static const std::string policy = orvalis::test::document_policy();

  // The first byte steers: a path of our origin, the key of a built file
  // followed by the rest (so hashed names need not be guessed; with bit 2
  // set, after an extra "/"), or raw text.
  const std::string input(reinterpret_cast<const char*>(data), size);
  std::string url = input;
  if (size >= 1 && data[0] % 4 == 0) url = "orvalis://localhost/" + input.substr(1);
  if (size >= 2 && data[0] % 4 == 1) {
    const std::string slash = (data[0] & 4) != 0 ? "/" : "";
    url = "orvalis://localhost" + slash + files[data[1] % files.size()].key + input.substr(2);
  }

  const std::string named = named_path(decoded_path(url));
  const PageAnswer answer = orvalis::answer_page_request(orvalis::embedded_asset_bundle(), config, url);
  const Expected* file = mapped_file(named, files);
  check(file != nullptr);
  check_answers(answer, *file, policy);

  static const std::vector<Expected> others = [] {
    std::vector<Expected> kept;
    for (const Expected& built : files) {
      if (!built.document) kept.push_back(built);
    }
    return kept;
  }();
  const PageAnswer fallback = orvalis::answer_page_request(headless_bundle().bundle, config, url);
  if (const Expected* other = mapped_file(named, others)) {
    check_answers(fallback, *other, policy);
  } else {
    check_not_found(fallback, named);
  }
  return 0;
}
