#pragma once

#include <string>
#include <string_view>

namespace orvalis::bundle {

// One complete Brotli stream at the highest quality.
std::string brotli_compress(std::string_view bytes);

// The policy source for a script: "'sha256-" + Base64(SHA-256) + "'".
std::string sha256_source(std::string_view bytes);

}  // namespace orvalis::bundle
