// Any URL is answered with one of the three built files, or with the 500
// text when the document itself is missing; the content type belongs to the
// file answered; documents, and only documents, carry the policy header,
// and it is exactly the one built for the document.
//
// Each input is answered twice: by the embedded bundle, and by the same
// bundle without its document, where every path that is not one of the two
// other files must end in the 500 answer naming the decoded path.
//
//   fuzz_page_request -max_total_time=300 corpus/page_request
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/csp.h"
#include "core/page_request.h"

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
    files.push_back({std::string(file.key), std::string(type_of(file.key)), std::move(*bytes), file.key.ends_with(".html")});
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

// The answer is one of `files` with its own type and, for the document
// only, exactly `policy`; returns whether one matched.
bool answers_a_file(const PageAnswer& answer, const std::vector<Expected>& files, const std::string& policy) {
  for (const Expected& file : files) {
    if (answer.body != file.body) continue;
    check(answer.status == 200);
    check(answer.content_type == file.content_type);
    check(answer.csp.has_value() == file.document);
    if (file.document) check(*answer.csp == policy);
    return true;
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::vector<Expected> files = built_files();
  static const orvalis::AppConfig config = orvalis::make_app_config();
  static const std::string policy = [] {
    const std::vector<std::string_view> hashes = orvalis::embedded_asset_bundle().hashes_for(kDocument);
    return orvalis::build_csp_header(config.csp, hashes);
  }();

  // The first byte steers: a path of our origin, the key of a built file
  // followed by the rest (so hashed names need not be guessed), or raw text.
  const std::string input(reinterpret_cast<const char*>(data), size);
  std::string url = input;
  if (size >= 1 && data[0] % 4 == 0) url = "orvalis://localhost/" + input.substr(1);
  if (size >= 2 && data[0] % 4 == 1) url = "orvalis://localhost" + files[data[1] % files.size()].key + input.substr(2);

  const PageAnswer answer = orvalis::answer_page_request(orvalis::embedded_asset_bundle(), config, url);
  check(answers_a_file(answer, files, policy));

  static const std::vector<Expected> others = [] {
    std::vector<Expected> kept;
    for (const Expected& file : files) {
      if (!file.document) kept.push_back(file);
    }
    return kept;
  }();
  const PageAnswer fallback = orvalis::answer_page_request(headless_bundle().bundle, config, url);
  if (!answers_a_file(fallback, others, policy)) {
    const std::string text = "asset not found: " + orvalis::request_path(url);
    check(fallback.status == 500);
    check(fallback.content_type == "text/plain");
    check(!fallback.csp.has_value());
    check(fallback.body == std::vector<std::uint8_t>(text.begin(), text.end()));
  }
  // Both bundles agree whenever a non-document file is answered.
  if (!answer.csp) check(fallback.body == answer.body);
  return 0;
}
