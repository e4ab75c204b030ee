// The built page carried in the executable: each file one Brotli stream,
// decompressed anew for every request.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace orvalis {

struct AssetFile {
  std::string_view key;  // "/index.html", "/assets/index-XXXXXXXX.js", ...
  std::span<const std::uint8_t> brotli;
};

struct DocumentHashes {
  std::string_view key;                       // a document key
  std::span<const std::string_view> sources;  // its inline-script hash sources
};

struct AssetBundle {
  std::span<const AssetFile> files;
  std::span<const std::string_view> global_hashes;  // "'sha256-...'" sources
  std::span<const DocumentHashes> document_hashes;

  // Exact-key lookup and decompression; nullopt when the key is missing or
  // the stream does not decode.
  std::optional<std::vector<std::uint8_t>> get(std::string_view key) const;
  // The global hash list followed by the document's own list.
  std::vector<std::string_view> hashes_for(std::string_view key) const;
};

// Decodes one complete Brotli stream; nullopt on any error or trailing data.
std::optional<std::vector<std::uint8_t>> brotli_decode(std::span<const std::uint8_t> stream);

// The bundle generated at build time by orvalis-bundle. The core declares
// it and never links one: the app links the one made from the built page
// (app/), the core's tests and fuzz targets one made from a small fixture
// page (shell/core/tests/fixture_page).
const AssetBundle& embedded_asset_bundle();

}  // namespace orvalis
