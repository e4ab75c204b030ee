// The bundle step as the build runs it: the real orvalis-bundle on page
// folders made here.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "support.h"

namespace orvalis {
namespace {

namespace fs = std::filesystem;

class BundleTool : public testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "orvalis-bundle-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
  }
  void TearDown() override { fs::remove_all(root_); }

  void write_page(const std::map<std::string, std::string>& files) {
    for (const auto& [key, bytes] : files) {
      const fs::path path = root_ / "dist" / key.substr(1);
      fs::create_directories(path.parent_path());
      std::ofstream(path, std::ios::binary) << bytes;
    }
  }

  struct Result {
    int status;
    std::string errors;
    std::string source;
  };

  Result run_tool() {
    const fs::path out = root_ / "bundle.cpp";
    const fs::path log = root_ / "stderr.txt";
    const std::string command = "'" + std::string(ORVALIS_BUNDLE_TOOL) + "' '" + (root_ / "dist").string() + "' '" +
                                out.string() + "' 2>'" + log.string() + "'";
    const int raw = std::system(command.c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, read(log), fs::exists(out) ? read(out) : ""};
  }

  static std::string read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return std::move(text).str();
  }

  fs::path root_;
};

const std::string kDocument = R"(<!doctype html><script type="module" src="/assets/index-a.js"></script>)"
                              R"(<link rel="stylesheet" href="/assets/index-b.css"><div id="root"></div>)";

TEST_F(BundleTool, WritesTheFilesInOrderWithTheScriptHash) {
  write_page({{"/index.html", kDocument}, {"/assets/index-a.js", "console.log(1);"}, {"/assets/index-b.css", "p{}"}});
  const Result result = run_tool();
  ASSERT_EQ(result.status, 0) << result.errors;
  EXPECT_EQ(result.errors, "");
  const auto script = result.source.find("{\"/assets/index-a.js\", kFile0}");
  const auto document = result.source.find("{\"/index.html\", kFile1}");
  const auto stylesheet = result.source.find("{\"/assets/index-b.css\", kFile2}");
  ASSERT_NE(script, std::string::npos);
  EXPECT_LT(script, document);
  EXPECT_LT(document, stylesheet);
  EXPECT_NE(result.source.find("\"'sha256-" + test::sha256_base64("console.log(1);") + "'\""), std::string::npos);
  EXPECT_NE(result.source.find("{{\"/index.html\", {}}}"), std::string::npos);
}

TEST_F(BundleTool, RefusesAPageFolderThatIsNotOneDocumentScriptAndStylesheet) {
  struct Case {
    const char* name;
    std::map<std::string, std::string> files;
    std::string message;
  } cases[] = {
      {"no folder", {}, "does not exist"},
      {"no document", {{"/assets/index-a.js", "1"}, {"/assets/index-b.css", "p{}"}}, "exactly one document"},
      {"no script", {{"/index.html", kDocument}, {"/assets/index-b.css", "p{}"}}, "exactly one script (.js), found 0"},
      {"two scripts",
       {{"/index.html", kDocument}, {"/assets/index-a.js", "1"}, {"/assets/x.js", "2"}, {"/assets/index-b.css", ""}},
       "exactly one script (.js), found 2"},
      {"two stylesheets",
       {{"/index.html", kDocument}, {"/assets/index-a.js", "1"}, {"/assets/index-b.css", ""}, {"/c.css", ""}},
       "exactly one stylesheet (.css), found 2"},
      {"another file",
       {{"/index.html", kDocument}, {"/assets/index-a.js", "1"}, {"/assets/index-b.css", ""}, {"/favicon.ico", ""}},
       "unexpected file in the built page folder: /favicon.ico"},
      {"document names another script",
       {{"/index.html", kDocument}, {"/assets/index-z.js", "1"}, {"/assets/index-b.css", ""}},
       "/index.html does not load /assets/index-z.js"},
      {"document names another stylesheet",
       {{"/index.html", kDocument}, {"/assets/index-a.js", "1"}, {"/assets/index-c.css", ""}},
       "/index.html does not load /assets/index-c.css"},
      {"inline script",
       {{"/index.html", kDocument + "<script>alert(1)</script>"},
        {"/assets/index-a.js", "1"},
        {"/assets/index-b.css", ""}},
       "inline script"},
      {"name that cannot be a key",
       {{"/index.html", kDocument}, {"/assets/index-a.js", "1"}, {"/assets/index-b.css", ""}, {"/a\"b.txt", ""}},
       "unexpected characters"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(root_ / "dist");
    write_page(c.files);
    const Result result = run_tool();
    EXPECT_EQ(result.status, 1);
    EXPECT_TRUE(result.errors.starts_with("orvalis-bundle: ")) << result.errors;
    EXPECT_NE(result.errors.find(c.message), std::string::npos) << result.errors;
    EXPECT_EQ(result.source, "");
  }
}

}  // namespace
}  // namespace orvalis
