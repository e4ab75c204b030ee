// Any URL is answered with one of the three built files (or the 500 text
// when the document is missing, which the embedded bundle never is); the
// content type belongs to the file answered; only documents carry a policy.
//
//   fuzz_page_request -max_total_time=300 corpus/page_request
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/page_request.h"

namespace {

using orvalis::AssetFile;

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

std::vector<Expected> built_files() {
  std::vector<Expected> files;
  for (const AssetFile& file : orvalis::embedded_asset_bundle().files) {
    auto bytes = orvalis::embedded_asset_bundle().get(file.key);
    if (!bytes) std::abort();
    files.push_back({std::string(file.key), std::string(type_of(file.key)), std::move(*bytes), file.key.ends_with(".html")});
  }
  return files;
}

void check(bool property) {
  if (!property) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::vector<Expected> files = built_files();
  static const orvalis::AppConfig config = orvalis::make_app_config();

  // The first byte steers: a path of our origin, the key of a built file
  // followed by the rest (so hashed names need not be guessed), or raw text.
  const std::string input(reinterpret_cast<const char*>(data), size);
  std::string url = input;
  if (size >= 1 && data[0] % 4 == 0) url = "orvalis://localhost/" + input.substr(1);
  if (size >= 2 && data[0] % 4 == 1) url = "orvalis://localhost" + files[data[1] % files.size()].key + input.substr(2);

  const orvalis::PageAnswer answer = orvalis::answer_page_request(orvalis::embedded_asset_bundle(), config, url);
  check(answer.status == 200);
  bool matched = false;
  for (const Expected& file : files) {
    if (answer.body != file.body) continue;
    matched = true;
    check(answer.content_type == file.content_type);
    check(answer.csp.has_value() == file.document);
  }
  check(matched);
  return 0;
}
