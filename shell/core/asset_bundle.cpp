/*
 * Finds embedded files by key and unpacks them, and gathers the script hash sources that go with a
 * document. A lookup scans the file list and hands the match to the decoder, which builds a fresh
 * vector. Nothing is kept between calls, and a missing key and a bad stream both come back as
 * nullopt.
 */
#include "core/asset_bundle.h"

#include <brotli/decode.h>

#include <memory>

namespace orvalis {
namespace {

struct DecoderDeleter {
  void operator()(BrotliDecoderState* state) const { BrotliDecoderDestroyInstance(state); }
};

}  // namespace

std::optional<std::vector<std::uint8_t>> brotli_decode(std::span<const std::uint8_t> stream) {
  std::unique_ptr<BrotliDecoderState, DecoderDeleter> decoder(
      BrotliDecoderCreateInstance(nullptr, nullptr, nullptr));
  if (!decoder) return std::nullopt;
  // Take the stream's whole window at once: growing the ring buffer step by
  // step copies it each time and made decoding about three times slower.
  BrotliDecoderSetParameter(decoder.get(), BROTLI_DECODER_PARAM_DISABLE_RING_BUFFER_REALLOCATION, 1);

  std::vector<std::uint8_t> out;
  std::size_t available_in = stream.size();
  const std::uint8_t* next_in = stream.data();
  for (;;) {
    // With no output space offered, the decoder holds decoded bytes in its own buffer and reports
    // that it needs more output. The chunk taken below is lent only until the next decoder call,
    // so it is copied at once.
    std::size_t available_out = 0;
    const BrotliDecoderResult result = BrotliDecoderDecompressStream(
        decoder.get(), &available_in, &next_in, &available_out, nullptr, nullptr);
    std::size_t produced = 0;
    const std::uint8_t* chunk = BrotliDecoderTakeOutput(decoder.get(), &produced);
    out.insert(out.end(), chunk, chunk + produced);
    switch (result) {
      case BROTLI_DECODER_RESULT_SUCCESS:
        // One complete stream and nothing after it.
        if (available_in != 0) return std::nullopt;
        return out;
      case BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT:
        continue;
      case BROTLI_DECODER_RESULT_NEEDS_MORE_INPUT:  // all input given: truncated
      case BROTLI_DECODER_RESULT_ERROR:
        return std::nullopt;
    }
    return std::nullopt;
  }
}

std::optional<std::vector<std::uint8_t>> AssetBundle::get(std::string_view key) const {
  for (const AssetFile& file : files) {
    if (file.key == key) return brotli_decode(file.brotli);
  }
  return std::nullopt;
}

std::vector<std::string_view> AssetBundle::hashes_for(std::string_view key) const {
  // The views point at text the bundle refers to, without copying it; an unknown key yields just
  // the global sources.
  std::vector<std::string_view> sources(global_hashes.begin(), global_hashes.end());
  for (const DocumentHashes& document : document_hashes) {
    if (document.key == key) sources.insert(sources.end(), document.sources.begin(), document.sources.end());
  }
  return sources;
}

}  // namespace orvalis
