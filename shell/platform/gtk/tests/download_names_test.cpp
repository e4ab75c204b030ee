/*
 * Pins down how a suggested download name becomes a file in the download folder. The first two
 * tests check the pure string steps with tables: cutting a suggestion to a bare name, then adding
 * a number. The fixture tests run the reservation against a real temporary folder, since its
 * result depends on what is already on disk.
 */
#include "download_names.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace fs = std::filesystem;

namespace {

// The text after the last slash counts, so "a/b/" leaves nothing and falls back to "download", as
// do "." and "..", which name directories.
TEST(SafeDownloadName, KeepsOnlyTheLastComponent) {
  const struct {
    const char* suggested;
    const char* expected;
  } cases[] = {
      {"probe.csv", "probe.csv"},
      {"../../etc/passwd", "passwd"},
      {"/tmp/x.csv", "x.csv"},
      {"a/b/", "download"},
      {"", "download"},
      {".", "download"},
      {"..", "download"},
      {"dir/..", "download"},
      {".hidden", ".hidden"},
      {"name with spaces (1).csv", "name with spaces (1).csv"},
  };
  for (const auto& c : cases) EXPECT_EQ(orvalis::safe_download_name(c.suggested), c.expected) << c.suggested;
}

// Zero leaves the name unchanged. Only the last dot splits off an extension, and a leading dot
// does not.
TEST(NumberedName, PutsTheNumberBeforeTheExtension) {
  const struct {
    const char* name;
    int n;
    const char* expected;
  } cases[] = {
      {"probe.csv", 0, "probe.csv"},         {"probe.csv", 1, "probe (1).csv"},
      {"probe.csv", 12, "probe (12).csv"},   {"README", 2, "README (2)"},
      {".hidden", 1, ".hidden (1)"},         {"archive.tar.gz", 1, "archive.tar (1).gz"},
  };
  for (const auto& c : cases) EXPECT_EQ(orvalis::numbered_name(c.name, c.n), c.expected) << c.name << " " << c.n;
}

class ReserveDownloadPath : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp overwrites the X characters in place, so this must be a writable array.
    char pattern[] = "/tmp/orvalis-downloads-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder = pattern;
  }
  void TearDown() override { fs::remove_all(folder); }

  static std::string read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  fs::path folder;
};

TEST_F(ReserveDownloadPath, NeverReusesAnExistingName) {
  std::ofstream(folder / "probe.csv") << "user's file";
  // Reserving creates an empty file, so the second call finds number 1 taken and moves on to 2.
  const auto first = orvalis::reserve_download_path(folder, "probe.csv");
  const auto second = orvalis::reserve_download_path(folder, "probe.csv");
  EXPECT_EQ(first.path, (folder / "probe (1).csv").string());
  EXPECT_EQ(second.path, (folder / "probe (2).csv").string());
  EXPECT_EQ(read(folder / "probe.csv"), "user's file");
  EXPECT_TRUE(fs::is_regular_file(first.path));
  EXPECT_EQ(fs::file_size(first.path), 0u);
}

TEST_F(ReserveDownloadPath, StaysInsideTheFolder) {
  const auto reserved = orvalis::reserve_download_path(folder, "../../escape.csv");
  EXPECT_EQ(reserved.path, (folder / "escape.csv").string());
  EXPECT_FALSE(fs::exists(folder.parent_path() / "escape.csv"));
}

TEST_F(ReserveDownloadPath, DoesNotFollowALink) {
  const fs::path target = folder / "target";
  fs::create_directory(target);
  // The link dangles: a check that follows links would see the name as free, and writing through
  // it would create the target.
  fs::create_symlink(target / "outside.csv", folder / "probe.csv");
  const auto reserved = orvalis::reserve_download_path(folder, "probe.csv");
  EXPECT_EQ(reserved.path, (folder / "probe (1).csv").string());
  EXPECT_FALSE(fs::exists(target / "outside.csv"));
}

TEST_F(ReserveDownloadPath, ReportsAnUnwritableFolder) {
  // This folder is never created, so no number can help; the path stays empty and the error names
  // the file.
  const auto reserved = orvalis::reserve_download_path(folder / "missing", "probe.csv");
  EXPECT_TRUE(reserved.path.empty());
  EXPECT_NE(reserved.error.find("probe.csv"), std::string::npos);
}

}  // namespace
