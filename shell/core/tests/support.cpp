/*
 * Computes expected values for the tests apart from the code under test. document_policy takes the
 * script's key from the embedded bundle, reads that file from the dist folder and puts its
 * SHA-256, hashed and base64-encoded by the helpers here, into the policy text. TestBundle keeps
 * hand-made files and hashes in its own storage and builds an AssetBundle over them.
 */
#include "support.h"

#include <brotli/encode.h>

#include <array>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace orvalis::test {

namespace {
constexpr FrameworkPermission kAllowed[] = {
    {"window", "plugin:window|inner_size"},
    {"event", "plugin:event|emit"},
};
}  // namespace

PermissionTable permission_table() {
  return PermissionTable{.window = "main", .commands = kAllowed, .app_commands_unchecked = true};
}

namespace {

// FIPS 180-4, written out here so the bundle's hash (made with GLib) is
// checked against an implementation that shares nothing with it.
class Sha256 {
 public:
  // Good for one message per object: compress adds into h_, which is not reset here, so a second
  // call would continue from the first result.
  std::array<std::uint8_t, 32> digest(std::string_view data) {
    std::vector<std::uint8_t> message(data.begin(), data.end());
    const std::uint64_t bit_length = static_cast<std::uint64_t>(data.size()) * 8;
    // Padding is 0x80, zeros up to 56 modulo 64, then the eight length bytes. Three bytes of data
    // become 3 + 1 + 52 + 8 = 64, one block; 56 bytes no longer fit with their length and take
    // two.
    message.push_back(0x80);
    while (message.size() % 64 != 56) message.push_back(0);
    // The length goes in most significant byte first, and counts the data without its padding.
    for (int shift = 56; shift >= 0; shift -= 8) message.push_back(static_cast<std::uint8_t>(bit_length >> shift));
    for (std::size_t block = 0; block < message.size(); block += 64) compress(&message[block]);
    std::array<std::uint8_t, 32> out{};
    for (std::size_t i = 0; i < 8; ++i) {
      for (std::size_t b = 0; b < 4; ++b) out[i * 4 + b] = static_cast<std::uint8_t>(h_[i] >> (24 - 8 * b));
    }
    return out;
  }

 private:
  // n must stay within 1 to 31, since at 0 the left shift would be by 32, which is undefined.
  static std::uint32_t rotr(std::uint32_t x, int n) { return (x >> n) | (x << (32 - n)); }

  void compress(const std::uint8_t* block) {
    static constexpr std::uint32_t k[64] = {
        0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
        0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
        0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
        0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
        0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
        0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
        0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
        0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};
    std::uint32_t w[64];
    for (int i = 0; i < 16; ++i) {
      // Words are read big-endian on every host; widening before the shift keeps a high byte from
      // overflowing a signed int.
      w[i] = static_cast<std::uint32_t>(block[i * 4]) << 24 | static_cast<std::uint32_t>(block[i * 4 + 1]) << 16 |
             static_cast<std::uint32_t>(block[i * 4 + 2]) << 8 | block[i * 4 + 3];
    }
    for (int i = 16; i < 64; ++i) {
      const std::uint32_t s0 = rotr(w[i - 15], 7) ^ rotr(w[i - 15], 18) ^ (w[i - 15] >> 3);
      const std::uint32_t s1 = rotr(w[i - 2], 17) ^ rotr(w[i - 2], 19) ^ (w[i - 2] >> 10);
      w[i] = w[i - 16] + s0 + w[i - 7] + s1;
    }
    // The rounds work on copies because the old h_ values are still needed for the additions at
    // the end.
    std::uint32_t a = h_[0], b = h_[1], c = h_[2], d = h_[3], e = h_[4], f = h_[5], g = h_[6], h = h_[7];
    for (int i = 0; i < 64; ++i) {
      const std::uint32_t t1 = h + (rotr(e, 6) ^ rotr(e, 11) ^ rotr(e, 25)) + ((e & f) ^ (~e & g)) + k[i] + w[i];
      const std::uint32_t t2 = (rotr(a, 2) ^ rotr(a, 13) ^ rotr(a, 22)) + ((a & b) ^ (a & c) ^ (b & c));
      // The order matters: each variable takes its neighbour's old value, so e must use d before d
      // is overwritten.
      h = g;
      g = f;
      f = e;
      e = d + t1;
      d = c;
      c = b;
      b = a;
      a = t1 + t2;
    }
    h_[0] += a;
    h_[1] += b;
    h_[2] += c;
    h_[3] += d;
    h_[4] += e;
    h_[5] += f;
    h_[6] += g;
    h_[7] += h;
  }

  std::uint32_t h_[8] = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                         0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
};

// A group of n bytes gives n + 1 characters, and '=' fills it up to four. The single byte 0x4D
// becomes 0x4D0000, whose first two sextets are 19 and 16, giving "TQ==". A 32-byte digest gives
// 44 characters with one '='.
std::string base64(std::span<const std::uint8_t> bytes) {
  static constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    const std::size_t n = std::min<std::size_t>(3, bytes.size() - i);
    std::uint32_t v = static_cast<std::uint32_t>(bytes[i]) << 16;
    if (n > 1) v |= static_cast<std::uint32_t>(bytes[i + 1]) << 8;
    if (n > 2) v |= bytes[i + 2];
    for (std::size_t c = 0; c < 4; ++c) out += c <= n ? alphabet[(v >> (18 - 6 * c)) & 63] : '=';
  }
  return out;
}

}  // namespace

std::string read_dist_file(std::string_view key) {
  // No separator is added, so the key has to bring its leading slash.
  const std::string path = std::string(ORVALIS_TEST_DIST_DIR) + std::string(key);
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot open " + path);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return std::move(bytes).str();
}

std::string sha256_base64(std::string_view bytes) { return base64(Sha256().digest(bytes)); }

std::string document_policy() {
  // Only the first embedded .js file is hashed, so the expected policy holds for a page with one
  // script.
  const std::string script = read_dist_file(embedded_key_ending(".js"));
  return "default-src 'self'; img-src 'self' data:; style-src 'self' 'unsafe-inline'; script-src 'self' 'sha256-" +
         sha256_base64(script) + "'";
}

std::vector<std::uint8_t> brotli(std::string_view bytes) {
  std::vector<std::uint8_t> out(BrotliEncoderMaxCompressedSize(bytes.size()) + 16);
  // Passed in as the buffer's capacity, and overwritten by the encoder with the number of bytes
  // produced, to which out is then cut.
  std::size_t size = out.size();
  if (!BrotliEncoderCompress(BROTLI_DEFAULT_QUALITY, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC, bytes.size(),
                             reinterpret_cast<const std::uint8_t*>(bytes.data()), &size, out.data())) {
    throw std::runtime_error("compression failed");
  }
  out.resize(size);
  return out;
}

std::string text_of(const std::vector<std::uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

std::string embedded_key_ending(std::string_view suffix) {
  // The first match in bundle order wins when several keys share the suffix.
  for (const AssetFile& file : embedded_asset_bundle().files) {
    if (file.key.ends_with(suffix)) return std::string(file.key);
  }
  throw std::runtime_error("no embedded file ends with " + std::string(suffix));
}

TestBundle::TestBundle(std::vector<std::pair<std::string, std::vector<std::uint8_t>>> files,
                       std::vector<std::string> global_hashes)
    : storage_(std::move(files)), hash_storage_(std::move(global_hashes)) {
  // Iterating by reference matters: what is stored must refer to the members' own strings and
  // bytes, not to loop copies. The storage must not change afterwards, as hashes_ holds views into
  // it.
  for (const auto& [key, stream] : storage_) files_.push_back({key, stream});
  for (const std::string& hash : hash_storage_) hashes_.push_back(hash);
  bundle_ = AssetBundle{.files = files_, .global_hashes = hashes_, .document_hashes = {}};
}

}  // namespace orvalis::test
