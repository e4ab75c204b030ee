#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/page_request.h"
#include "support.h"

namespace orvalis {
namespace {

using test::brotli;
using test::read_dist_file;
using test::text_of;

constexpr std::string_view kOrigin = "orvalis://localhost";

enum class Served { Document, Script, Stylesheet };

// The answer goes out with its content type as a header (fetch() reads it
// from there) and, for a document, its policy; nothing else.
void expect_headers(const PageAnswer& answer, std::string_view content_type, const std::optional<std::string>& csp) {
  std::vector<std::pair<std::string, std::string>> expected{{"Content-Type", std::string(content_type)}};
  if (csp) expected.emplace_back("Content-Security-Policy", *csp);
  std::vector<std::pair<std::string, std::string>> sent;
  for (const ResponseHeader& header : response_headers(answer)) sent.emplace_back(header.name, header.value);
  EXPECT_EQ(sent, expected);
}

TEST(PageRequest, EveryUrlAnswersOneOfTheThreeBuiltFiles) {
  const std::string js = test::embedded_key_ending(".js");
  const std::string css = test::embedded_key_ending(".css");
  const std::string js_name = js.substr(js.rfind('/') + 1);
  const std::string o(kOrigin);
  struct Case {
    std::string url;
    Served served;
  } cases[] = {
      {o + "/", Served::Document},
      {o, Served::Document},
      {o + "/index.html", Served::Document},
      {o + "/index.html?tab=1#top", Served::Document},
      {o + "/index", Served::Document},    // key + ".html"
      {o + "/assets/", Served::Document},  // last resort
      {o + "/settings", Served::Document},
      {o + "/%69ndex.html", Served::Document},  // percent-decoded
      {o + "/INDEX.HTML", Served::Document},    // keys are case-sensitive
      {o + "/missing.png", Served::Document},
      {o + js, Served::Script},
      {o + js + "?v=2#x", Served::Script},
      {o + js + "/", Served::Script},  // one trailing "/" dropped
      {o + "/assets/%69" + js_name.substr(1), Served::Script},
      {o + css, Served::Stylesheet},
      {o + "/ASSETS" + css.substr(7), Served::Document},
      {"https://example.com" + js, Served::Document},  // not our origin: no path
      {"orvalis://localhost.evil" + js, Served::Document},
      {"orvalis://localhostassets/" + js_name, Served::Document},
      {o + "/%FF", Served::Document},
      {o + "/%00", Served::Document},
      {o + "/%C3%28%E2%82", Served::Document},  // invalid UTF-8
      {o + "/%", Served::Document},
      {o + "/../index.html", Served::Document},
      {o + "/assets/../../etc/passwd", Served::Document},
      {o + "/assets/%2e%2e/index.html", Served::Document},
      {o + "/assets/../" + css.substr(1), Served::Document},  // no path normalisation
      {"", Served::Document},
  };

  const AssetBundle& bundle = embedded_asset_bundle();
  const AppConfig config = test::page_config();
  const std::string document = read_dist_file("/index.html");
  const std::string policy = test::document_policy();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    const PageAnswer answer = answer_page_request(bundle, config, c.url);
    EXPECT_EQ(answer.status, 200);
    EXPECT_EQ(answer.reason, "OK");
    switch (c.served) {
      case Served::Document:
        EXPECT_EQ(answer.content_type, "text/html");
        EXPECT_EQ(text_of(answer.body), document);
        EXPECT_EQ(answer.csp, policy);
        expect_headers(answer, "text/html", policy);
        break;
      case Served::Script:
        EXPECT_EQ(answer.content_type, "text/javascript");
        EXPECT_EQ(text_of(answer.body), read_dist_file(js));
        EXPECT_FALSE(answer.csp);
        break;
      case Served::Stylesheet:
        EXPECT_EQ(answer.content_type, "text/css");
        EXPECT_EQ(text_of(answer.body), read_dist_file(css));
        EXPECT_FALSE(answer.csp);
        expect_headers(answer, "text/css", std::nullopt);
        break;
    }
  }
}

TEST(PageRequest, PathIsCutDecodedAndRepaired) {
  const std::string o(kOrigin);
  struct Case {
    std::string url;
    std::string path;
  } cases[] = {
      {o, "index.html"},
      {o + "/", "index.html"},
      {o + "?x=1", "index.html"},
      {o + "#/settings", "index.html"},
      {o + "/a/b/", "a/b"},
      {o + "/a//", "a/"},
      {o + "//x", "/x"},
      {o + "/a?b/c#d", "a"},
      {o + "/a#b?c", "a"},
      {o + "/%69ndex.html", "index.html"},
      {o + "/caf%C3%A9", "caf\xC3\xA9"},
      {o + "/%F0%9F%98%80", "\xF0\x9F\x98\x80"},
      {o + "/%FF", "\xEF\xBF\xBD"},
      {o + "/%00", std::string("\0", 1)},
      {o + "/%C3%28", "\xEF\xBF\xBD("},
      {o + "/%E2%82", "\xEF\xBF\xBD"},                             // truncated sequence: one U+FFFD
      {o + "/%ED%A0%80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // encoded surrogate
      {o + "/%C0%AF", "\xEF\xBF\xBD\xEF\xBF\xBD"},                 // overlong "/"
      {o + "/a%2", "a%2"},                                         // malformed escapes stay
      {o + "/%zz", "%zz"},
      {o + "/%2F", "/"},  // decoded after the trailing "/" was dropped
      {"https://example.com/a", "index.html"},
      {"orvalis://localhost.evil/a", "index.html"},
      {"orvalis://localhost:80/a", "index.html"},
  };
  for (const Case& c : cases) EXPECT_EQ(request_path(c.url, kOrigin), c.path) << c.url;
}

// The origin whose paths are read is the record's, whatever it is.
TEST(PageRequest, OnlyPathsOfTheRecordsOriginAreRead) {
  AppConfig config = test::page_config();
  config.origins.page = "app://host";
  const std::string css = test::embedded_key_ending(".css");
  const AssetBundle& bundle = embedded_asset_bundle();
  EXPECT_EQ(answer_page_request(bundle, config, "app://host" + css).content_type, "text/css");
  EXPECT_EQ(answer_page_request(bundle, config, std::string(kOrigin) + css).content_type, "text/html");
}

TEST(PageRequest, WithoutAUsableDocumentAnswers500WithTheMappedPath) {
  const std::vector<std::uint8_t> corrupt = {0x1b, 0x03, 0x00, 0xff, 0xff};
  const test::TestBundle no_document({{"/app.css", brotli("p{}")}});
  const test::TestBundle corrupt_document({{"/index.html", corrupt}, {"/app.css", brotli("p{}")}});
  const AppConfig config = test::page_config();
  struct Case {
    const test::TestBundle& bundle;
    std::string url;
    std::string body;
  } cases[] = {
      {no_document, "orvalis://localhost/nothing/", "asset not found: nothing"},
      {no_document, "orvalis://localhost", "asset not found: index.html"},
      {no_document, "orvalis://localhost/%FF", "asset not found: \xEF\xBF\xBD"},
      {corrupt_document, "orvalis://localhost/index.html", "asset not found: index.html"},
  };
  for (const Case& c : cases) {
    const PageAnswer answer = answer_page_request(c.bundle.bundle(), config, c.url);
    EXPECT_EQ(answer.status, 500) << c.url;
    EXPECT_EQ(answer.reason, "Internal Server Error") << c.url;
    EXPECT_EQ(answer.content_type, "text/plain") << c.url;
    expect_headers(answer, "text/plain", std::nullopt);
    EXPECT_EQ(text_of(answer.body), c.body) << c.url;
    EXPECT_FALSE(answer.csp) << c.url;
  }
  // The stylesheet is still served from the bundle without a document.
  const PageAnswer css = answer_page_request(no_document.bundle(), config, "orvalis://localhost/app.css");
  EXPECT_EQ(css.status, 200);
  EXPECT_EQ(css.content_type, "text/css");
}

TEST(PageRequest, AnUndecodableEntryCountsAsMissingAndTheChainContinues) {
  const std::vector<std::uint8_t> corrupt = {0x1b, 0x03, 0x00, 0xff, 0xff};
  const test::TestBundle bundle({{"/settings", corrupt},
                                 {"/settings.html", corrupt},
                                 {"/settings/index.html", brotli("<p>settings</p>")},
                                 {"/index.html", brotli("<p>home</p>")}},
                                {"'sha256-h'"});
  const AppConfig config = test::page_config();

  const PageAnswer settings = answer_page_request(bundle.bundle(), config, "orvalis://localhost/settings");
  EXPECT_EQ(text_of(settings.body), "<p>settings</p>");
  EXPECT_EQ(settings.content_type, "text/html");
  EXPECT_EQ(settings.csp,
            "default-src 'self'; img-src 'self' data:; style-src 'self' 'unsafe-inline'; "
            "script-src 'self' 'sha256-h'");
}

TEST(PageRequest, DocumentBytesAreRepairedAsUtf8OtherFilesAreSentAsStored) {
  const std::string broken = "<p>\xC3\x28 \xFF</p>";
  const test::TestBundle bundle({{"/index.html", brotli(broken)}, {"/data.js", brotli(broken)}});
  const AppConfig config = test::page_config();
  EXPECT_EQ(text_of(answer_page_request(bundle.bundle(), config, "orvalis://localhost/").body),
            "<p>\xEF\xBF\xBD( \xEF\xBF\xBD</p>");
  const PageAnswer script = answer_page_request(bundle.bundle(), config, "orvalis://localhost/data.js");
  EXPECT_EQ(text_of(script.body), broken);
  EXPECT_EQ(script.content_type, "text/javascript");
}

}  // namespace
}  // namespace orvalis
