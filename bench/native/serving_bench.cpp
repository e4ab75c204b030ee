// Serving cost per request for each file of the embedded bundle:
//   serve/<kind>        answer_page_request: path mapping, lookup,
//                       decompression, and for the document its policy header;
//   decode/<kind>       the core's brotli_decode of the same stream;
//   libbrotli/<kind>    one-shot BrotliDecoderDecompress into a buffer of the
//                       known size, the floor for any decoder of this stream.
// Bytes per second are counted in uncompressed bytes.
#include <benchmark/benchmark.h>
#include <brotli/decode.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "app/config.h"
#include "core/asset_bundle.h"
#include "core/page_request.h"

namespace {

std::string_view kind_of(std::string_view key) {
  if (key.ends_with(".html")) return "document";
  if (key.ends_with(".css")) return "stylesheet";
  if (key.ends_with(".js")) return "script";
  return "other";
}

void serve(benchmark::State& state, const orvalis::AssetFile* file, const orvalis::AppConfig* config) {
  const std::string url = std::string(config->origins.page) + std::string(file->key);
  const orvalis::AssetBundle& bundle = orvalis::embedded_asset_bundle();
  std::size_t size = 0;
  for (auto _ : state) {
    orvalis::PageAnswer answer = orvalis::answer_page_request(bundle, *config, url);
    size = answer.body.size();
    benchmark::DoNotOptimize(answer.body.data());
    benchmark::DoNotOptimize(answer.csp);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
}

void decode(benchmark::State& state, const orvalis::AssetFile* file) {
  std::size_t size = 0;
  for (auto _ : state) {
    auto bytes = orvalis::brotli_decode(file->brotli);
    if (!bytes) {
      state.SkipWithError("stream does not decode");
      return;
    }
    size = bytes->size();
    benchmark::DoNotOptimize(bytes->data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
}

void libbrotli(benchmark::State& state, const orvalis::AssetFile* file, std::size_t size) {
  std::vector<std::uint8_t> out(size);
  for (auto _ : state) {
    std::size_t decoded = out.size();
    if (BrotliDecoderDecompress(file->brotli.size(), file->brotli.data(), &decoded, out.data()) !=
        BROTLI_DECODER_RESULT_SUCCESS) {
      state.SkipWithError("stream does not decode");
      return;
    }
    benchmark::DoNotOptimize(out.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
}

}  // namespace

int main(int argc, char** argv) {
  const orvalis::AppConfig config = orvalis::make_app_config();
  for (const orvalis::AssetFile& file : orvalis::embedded_asset_bundle().files) {
    const auto bytes = orvalis::brotli_decode(file.brotli);
    if (!bytes) {
      std::fprintf(stderr, "serving_bench: %.*s does not decode\n", static_cast<int>(file.key.size()), file.key.data());
      return 1;
    }
    const std::string kind(kind_of(file.key));
    // The embedded sizes go into the report's context: "<key> <raw> <brotli>".
    benchmark::AddCustomContext("file:" + kind, std::string(file.key) + " " + std::to_string(bytes->size()) + " " +
                                                    std::to_string(file.brotli.size()));
    benchmark::RegisterBenchmark(("serve/" + kind).c_str(), serve, &file, &config)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(("decode/" + kind).c_str(), decode, &file)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(("libbrotli/" + kind).c_str(), libbrotli, &file, bytes->size())
        ->Unit(benchmark::kMicrosecond);
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
