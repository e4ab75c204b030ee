#include "core/download_names.h"
#include "core/download_report.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(SafeDownloadName, KeepsOnlyTheLastComponent) {
  const struct {
    const char* suggested;
    const char* expected;
  } cases[] = {
      {"probe.csv", "probe.csv"}, {"../../etc/passwd", "passwd"},
      {"/tmp/x.csv", "x.csv"},    {"a/b/", "download"},
      {"", "download"},           {".", "download"},
      {"..", "download"},         {"dir/..", "download"},
      {".hidden", ".hidden"},     {"name with spaces (1).csv", "name with spaces (1).csv"},
  };
  for (const auto& c : cases) EXPECT_EQ(orvalis::safe_download_name(c.suggested), c.expected) << c.suggested;
}

TEST(NumberedName, PutsTheNumberBeforeTheExtension) {
  const struct {
    const char* name;
    int n;
    const char* expected;
  } cases[] = {
      {"probe.csv", 0, "probe.csv"}, {"probe.csv", 1, "probe (1).csv"}, {"probe.csv", 12, "probe (12).csv"},
      {"README", 2, "README (2)"},   {".hidden", 1, ".hidden (1)"},     {"archive.tar.gz", 1, "archive.tar (1).gz"},
  };
  for (const auto& c : cases) EXPECT_EQ(orvalis::numbered_name(c.name, c.n), c.expected) << c.name << " " << c.n;
}

std::string repeat(std::string_view piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

// Valid UTF-8 by a decoder of the test's own: every lead byte is followed
// by as many continuation bytes as it announces.
bool whole_characters(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (length == 0 || i + length > text.size()) return false;
    for (std::size_t k = 1; k < length; ++k) {
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
    }
    i += length;
  }
  return true;
}

// Names within 255 bytes together with " (9999)", the longest number the
// reservation tries, are kept; longer ones lose the end of their stem.
TEST(FitDownloadName, CutsTheStemOnACharacterBoundaryAndKeepsTheExtension) {
  const struct {
    std::string name;
    std::string expected;
  } cases[] = {
      {"orvalis-recommendations.csv", "orvalis-recommendations.csv"},
      {std::string(244, 'a') + ".csv", std::string(244, 'a') + ".csv"},
      {std::string(245, 'a') + ".csv", std::string(244, 'a') + ".csv"},
      {std::string(250, 'a') + ".csv", std::string(244, 'a') + ".csv"},
      {std::string(248, 'a'), std::string(248, 'a')},
      {std::string(300, 'a'), std::string(248, 'a')},
      // Cut where a whole character ends: 245 bytes of stem would split the
      // 123rd two-byte character, 243 bytes the 61st four-byte one, 244
      // bytes the 82nd three-byte one.
      {repeat("\xC3\xA9", 200) + ".md", repeat("\xC3\xA9", 122) + ".md"},
      {repeat("\xF0\x9F\x98\x80", 70) + ".xlsx", repeat("\xF0\x9F\x98\x80", 60) + ".xlsx"},
      {repeat("\xE2\x82\xAC", 90) + ".csv", repeat("\xE2\x82\xAC", 81) + ".csv"},
      {repeat("\xE2\x82\xAC", 90) + ".tar.gz", repeat("\xE2\x82\xAC", 81) + ".gz"},
      // An extension that leaves no room for a stem is not kept whole.
      {"a." + std::string(300, 'x'), "a." + std::string(246, 'x')},
  };
  for (const auto& c : cases) {
    const std::string fitted = orvalis::fit_download_name(c.name, 255);
    EXPECT_EQ(fitted, c.expected) << c.name.size();
    EXPECT_TRUE(whole_characters(fitted)) << fitted;
    EXPECT_LE(fitted.size() + std::string_view(" (9999)").size(), 255u) << fitted;
  }
}

TEST(DownloadNotSavedLine, IsOneLineOfAFixedForm) {
  const struct {
    std::string name;
    std::string reason;
    std::string expected;
  } cases[] = {
      {"probe.csv", "cannot create the folder /h/Downloads: Not a directory",
       "orvalis: download not saved: probe.csv: cannot create the folder /h/Downloads: Not a directory\n"},
      {"two\nlines.csv", "tab\there", "orvalis: download not saved: two?lines.csv: tab?here\n"},
      {"data:text/csv," + std::string(300, 'x'), "not made by the app's own page",
       "orvalis: download not saved: data:text/csv," + std::string(186, 'x') + "...: not made by the app's own page\n"},
      {std::string(199, 'x') + "\xC3\xA9" + "tail", "r",
       "orvalis: download not saved: " + std::string(199, 'x') + "...: r\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(orvalis::download_not_saved_line(c.name, c.reason), c.expected);
}

}  // namespace
