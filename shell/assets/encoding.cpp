/*
 * Turns a page file's raw bytes into a self-contained Brotli stream, and a script's bytes into a
 * quoted hash source; the two functions share no state.
 */
#include "encoding.h"

#include <brotli/encode.h>
#include <glib.h>

#include <memory>
#include <stdexcept>

namespace orvalis::bundle {

std::string brotli_compress(std::string_view bytes) {
  // The buffer starts at the encoder's worst-case length. size goes in as that capacity and comes
  // back as the bytes written, so the resize trims the rest.
  std::string out(BrotliEncoderMaxCompressedSize(bytes.size()), '\0');
  std::size_t size = out.size();
  const bool ok = BrotliEncoderCompress(BROTLI_MAX_QUALITY, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC, bytes.size(),
                                        reinterpret_cast<const std::uint8_t*>(bytes.data()), &size,
                                        reinterpret_cast<std::uint8_t*>(out.data()));
  if (!ok || (size == 0 && !bytes.empty())) throw std::runtime_error("Brotli compression failed");
  out.resize(size);
  return out;
}

std::string sha256_source(std::string_view bytes) {
  std::unique_ptr<GChecksum, decltype(&g_checksum_free)> checksum(g_checksum_new(G_CHECKSUM_SHA256), g_checksum_free);
  g_checksum_update(checksum.get(), reinterpret_cast<const guchar*>(bytes.data()), static_cast<gssize>(bytes.size()));
  guint8 digest[32];
  gsize digest_size = sizeof digest;
  g_checksum_get_digest(checksum.get(), digest, &digest_size);
  std::unique_ptr<gchar, decltype(&g_free)> base64(g_base64_encode(digest, digest_size), g_free);
  // The single quotes belong to the policy syntax; the 32 digest bytes become 44 Base64
  // characters.
  return "'sha256-" + std::string(base64.get()) + "'";
}

}  // namespace orvalis::bundle
