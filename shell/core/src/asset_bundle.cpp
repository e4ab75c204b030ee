#include "core/asset_bundle.h"

#include <brotli/decode.h>

#include <algorithm>
#include <memory>

namespace orvalis {
namespace {

struct DecoderDeleter {
  void operator()(BrotliDecoderState* state) const { BrotliDecoderDestroyInstance(state); }
};

}  // namespace

std::optional<std::vector<std::uint8_t>> brotli_decode(std::span<const std::uint8_t> stream) {
  std::unique_ptr<BrotliDecoderState, DecoderDeleter> decoder(BrotliDecoderCreateInstance(nullptr, nullptr, nullptr));
  if (!decoder) return std::nullopt;
  // Take the stream's whole window at once: growing the ring buffer step by
  // step as the output grows made decoding about three times slower. The
  // decoder then writes straight into the result, which grows by doubling.
  BrotliDecoderSetParameter(decoder.get(), BROTLI_DECODER_PARAM_DISABLE_RING_BUFFER_REALLOCATION, 1);

  std::vector<std::uint8_t> out(std::max<std::size_t>(stream.size() * 4, 1024));
  std::size_t written = 0;
  std::size_t available_in = stream.size();
  const std::uint8_t* next_in = stream.data();
  for (;;) {
    std::size_t available_out = out.size() - written;
    std::uint8_t* next_out = out.data() + written;
    const BrotliDecoderResult result =
        BrotliDecoderDecompressStream(decoder.get(), &available_in, &next_in, &available_out, &next_out, nullptr);
    written = out.size() - available_out;
    switch (result) {
      case BROTLI_DECODER_RESULT_SUCCESS:
        // One complete stream and nothing after it.
        if (available_in != 0) return std::nullopt;
        out.resize(written);
        return out;
      case BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT: out.resize(out.size() * 2); continue;
      case BROTLI_DECODER_RESULT_NEEDS_MORE_INPUT:  // all input given: truncated
      case BROTLI_DECODER_RESULT_ERROR: return std::nullopt;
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
  std::vector<std::string_view> sources(global_hashes.begin(), global_hashes.end());
  for (const DocumentHashes& document : document_hashes) {
    if (document.key == key) sources.insert(sources.end(), document.sources.begin(), document.sources.end());
  }
  return sources;
}

}  // namespace orvalis
