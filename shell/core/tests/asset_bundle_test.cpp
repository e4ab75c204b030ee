#include <gtest/gtest.h>

#include "core/asset_bundle.h"
#include "support.h"

namespace orvalis {
namespace {

using test::brotli;
using test::read_dist_file;
using test::text_of;

TEST(Sha256Helper, MatchesTheStandardVectors) {
  EXPECT_EQ(test::sha256_base64(""), "47DEQpj8HBSa+/TImW+5JCeuQeRkm5NMpJWZG3hSuFU=");
  EXPECT_EQ(test::sha256_base64("abc"), "ungWv48Bz+pBQUDeXa4iI7ADYaOWF3qctBD/YfIAFa0=");
  EXPECT_EQ(test::sha256_base64("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
            "JI1qYdIGOLjlwCaTDD5gOaM85Flk/yFn9uzt1BnbBsE=");
  EXPECT_EQ(test::sha256_base64(std::string(1000, 'a')), "Qe3s5C1j6Nm/UVqbppMuHCDLyfWl0TRkWttdsblzfqM=");
}

TEST(EmbeddedBundle, HoldsScriptDocumentStylesheetInThatOrderAsBuilt) {
  const AssetBundle& bundle = embedded_asset_bundle();
  ASSERT_EQ(bundle.files.size(), 3u);
  EXPECT_TRUE(bundle.files[0].key.starts_with("/assets/index-") && bundle.files[0].key.ends_with(".js"));
  EXPECT_EQ(bundle.files[1].key, "/index.html");
  EXPECT_TRUE(bundle.files[2].key.starts_with("/assets/index-") && bundle.files[2].key.ends_with(".css"));
  for (const AssetFile& file : bundle.files) {
    const auto bytes = bundle.get(file.key);
    ASSERT_TRUE(bytes) << file.key;
    EXPECT_EQ(text_of(*bytes), read_dist_file(file.key)) << file.key;
    EXPECT_LT(file.brotli.size(), bytes->size()) << file.key;
  }
  const std::string document = read_dist_file("/index.html");
  for (const AssetFile* loaded : {&bundle.files[0], &bundle.files[2]}) {
    std::string quoted = "\"";
    quoted.append(loaded->key).append("\"");
    EXPECT_NE(document.find(quoted), std::string::npos) << loaded->key;
  }
}

TEST(EmbeddedBundle, GlobalHashIsTheScriptSha256AndTheDocumentHasNoneOfItsOwn) {
  const AssetBundle& bundle = embedded_asset_bundle();
  const std::string expected = "'sha256-" + test::sha256_base64(read_dist_file(bundle.files[0].key)) + "'";
  ASSERT_EQ(bundle.global_hashes.size(), 1u);
  EXPECT_EQ(bundle.global_hashes[0], expected);
  EXPECT_EQ(expected.size(), 53u);

  ASSERT_EQ(bundle.document_hashes.size(), 1u);
  EXPECT_EQ(bundle.document_hashes[0].key, "/index.html");
  EXPECT_TRUE(bundle.document_hashes[0].sources.empty());
  EXPECT_EQ(bundle.hashes_for("/index.html"), std::vector<std::string_view>{expected});
}

TEST(EmbeddedBundle, LookupIsByExactKey) {
  const AssetBundle& bundle = embedded_asset_bundle();
  for (std::string_view key : {"index.html", "/INDEX.HTML", "/index.html ", "/index.htm", "", "/"}) {
    EXPECT_FALSE(bundle.get(key)) << key;
  }
}

TEST(BrotliDecode, AcceptsExactlyOneCompleteStream) {
  const std::string text = "one complete stream, " + std::string(4000, 'x') + " and its end";
  const std::vector<std::uint8_t> stream = brotli(text);
  const auto with = [&](auto edit) {
    std::vector<std::uint8_t> s = stream;
    edit(s);
    return s;
  };
  struct Case {
    const char* name;
    std::vector<std::uint8_t> stream;
    std::optional<std::string> expected;
  } cases[] = {
      {"complete", stream, text},
      {"empty content", brotli(""), std::string()},
      {"no bytes at all", {}, std::nullopt},
      {"truncated by one byte", with([](auto& s) { s.pop_back(); }), std::nullopt},
      {"cut in half", with([](auto& s) { s.resize(s.size() / 2); }), std::nullopt},
      {"trailing zero byte", with([](auto& s) { s.push_back(0); }), std::nullopt},
      {"two streams", with([&](auto& s) { s.insert(s.end(), stream.begin(), stream.end()); }), std::nullopt},
      {"not Brotli", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd'}, std::nullopt},
  };
  for (const Case& c : cases) {
    const auto decoded = brotli_decode(c.stream);
    ASSERT_EQ(decoded.has_value(), c.expected.has_value()) << c.name;
    if (decoded) {
      EXPECT_EQ(text_of(*decoded), *c.expected) << c.name;
    }
  }
}

TEST(AssetBundle, HashesForADocumentAreTheGlobalListThenItsOwn) {
  const std::string_view global[] = {"'sha256-a'"};
  const std::string_view own[] = {"'sha256-b'", "'sha256-c'"};
  const DocumentHashes documents[] = {{"/page.html", own}};
  const AssetBundle bundle{.files = {}, .global_hashes = global, .document_hashes = documents};
  EXPECT_EQ(bundle.hashes_for("/page.html"), (std::vector<std::string_view>{"'sha256-a'", "'sha256-b'", "'sha256-c'"}));
  EXPECT_EQ(bundle.hashes_for("/other.html"), std::vector<std::string_view>{"'sha256-a'"});
}

}  // namespace
}  // namespace orvalis
