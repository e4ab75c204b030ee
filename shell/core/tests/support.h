// Helpers shared by the tests: the page folder on disk (the fixture page
// for the core, the built page for the app), an independent
// SHA-256, and small hand-made bundles.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/app_config.h"
#include "core/asset_bundle.h"
#include "core/origin.h"
#include "core/permission_table.h"

namespace orvalis::test {

// The origins the core is tested with: the app's page origin, and the dev
// server's as a development build has it.
inline constexpr Origins kShippedOrigins{.page = "orvalis://localhost", .dev = {}};
inline constexpr Origins kDevOrigins{.page = "orvalis://localhost", .dev = "http://127.0.0.1:1420"};

// A permission table for the window `main` that allows two framework
// commands, "plugin:window|inner_size" and "plugin:event|emit".
PermissionTable permission_table();

// The configuration the page is served with: the app's own in the app's
// tests, a copy of its page settings in the core's (page_config.cpp).
AppConfig page_config();

// Bytes of a file of the built page folder, by bundle key ("/index.html").
std::string read_dist_file(std::string_view key);

std::string sha256_base64(std::string_view bytes);

// The policy a served document must carry, written out: the configured
// directives, with the SHA-256 of the page's script (computed here) added to
// script-src.
std::string document_policy();

std::vector<std::uint8_t> brotli(std::string_view bytes);

std::string text_of(const std::vector<std::uint8_t>& bytes);

// The key of the embedded file whose key ends with `suffix` (".js", ".css").
std::string embedded_key_ending(std::string_view suffix);

// A bundle built in the test from (key, stored bytes) pairs; stored bytes
// are used as the Brotli stream exactly as given.
class TestBundle {
 public:
  TestBundle(std::vector<std::pair<std::string, std::vector<std::uint8_t>>> files,
             std::vector<std::string> global_hashes = {});
  TestBundle(const TestBundle&) = delete;
  TestBundle& operator=(const TestBundle&) = delete;

  const AssetBundle& bundle() const { return bundle_; }

 private:
  std::vector<std::pair<std::string, std::vector<std::uint8_t>>> storage_;
  std::vector<std::string> hash_storage_;
  std::vector<AssetFile> files_;
  std::vector<std::string_view> hashes_;
  AssetBundle bundle_;
};

}  // namespace orvalis::test
