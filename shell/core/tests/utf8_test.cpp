/*
 * Checks utf8_prefix against a table of texts, byte limits and expected prefixes.
 */
#include "core/utf8.h"

#include <gtest/gtest.h>

namespace orvalis {
namespace {

// With two three-byte characters, a limit of 5 falls inside the second, so 3 bytes remain; a limit
// of 3 on a four-byte character leaves nothing.
TEST(Utf8Prefix, CutsAtMostThatManyBytesNeverInsideACharacter) {
  struct Case {
    std::string_view text;
    std::size_t bytes;
    std::string_view prefix;
  } cases[] = {
      {"abc", 5, "abc"},
      {"abc", 3, "abc"},
      {"abc", 2, "ab"},
      {"abc", 0, ""},
      {"a\xC3\xA9z", 2, "a"},  // é is two bytes
      {"a\xC3\xA9z", 3, "a\xC3\xA9"},
      {"\xE2\x82\xAC\xE2\x82\xAC", 4, "\xE2\x82\xAC"},  // € is three bytes
      {"\xE2\x82\xAC\xE2\x82\xAC", 5, "\xE2\x82\xAC"},
      {"\xF0\x9F\x99\x82x", 3, ""},  // a four-byte character
      {"\xF0\x9F\x99\x82x", 4, "\xF0\x9F\x99\x82"},
  };
  for (const Case& c : cases) EXPECT_EQ(utf8_prefix(c.text, c.bytes), c.prefix) << c.text << " " << c.bytes;
}

}  // namespace
}  // namespace orvalis
