#include <gtest/gtest.h>

#include <string>

#include "core/config_rules.h"
#include "core/version_parts.h"

namespace orvalis {
namespace {

TEST(VersionParts, NumbersApartMissingOrUnreadableAsZero) {
  struct Case {
    std::string_view text;
    VersionParts parts;
  } cases[] = {
      {"0.1.0", {0, 1, 0}},     {"2.14.3", {2, 14, 3}},
      {"1.2", {1, 2, 0}},       {"7", {7, 0, 0}},
      {"", {0, 0, 0}},          {"1.x.3", {1, 0, 0}},
      {"1.2.3-rc1", {1, 2, 3}}, {"1.2.3.4", {1, 2, 3}},
      {"x.2.3", {0, 0, 0}},     {"18446744073709551616.1.1", {0, 1, 1}},  // beyond 64 bits
  };
  for (const Case& c : cases) EXPECT_EQ(version_parts(c.text), c.parts) << c.text;
}

TEST(MainWindow, TheRecordsFirstWindowOrNone) {
  AppConfig config{};
  EXPECT_EQ(main_window(config), nullptr);
  WindowSpec first{};
  first.label = "main";
  WindowSpec second{};
  second.label = "other";
  config.windows = {first, second};
  ASSERT_NE(main_window(config), nullptr);
  EXPECT_EQ(main_window(config)->label, "main");
}

TEST(ApplicationId, TheFormOfAWellKnownBusName) {
  struct Case {
    std::string text;
    bool valid;
  } cases[] = {
      {"io.orvalis.Orvalis", true},
      {"a.b", true},
      {"org.example_app.My-App", true},
      {"a.b2.c", true},
      {"Orvalis", false},  // one element
      {"", false},
      {".a.b", false},
      {"a.b.", false},
      {"a..b", false},
      {"a.2b", false},  // an element starting with a digit
      {"2a.b", false},
      {"a.b c", false},
      {"a.bé", false},
      {"a/b.c", false},
      {"a." + std::string(253, 'b'), true},  // 255 characters
      {"a." + std::string(254, 'b'), false},
  };
  for (const Case& c : cases) EXPECT_EQ(is_valid_application_id(c.text), c.valid) << c.text;
}

TEST(CssColour, HashAndSixLowerCaseDigits) {
  EXPECT_EQ(css_colour({0xf6, 0xf4, 0xee}), "#f6f4ee");
  EXPECT_EQ(css_colour({0, 0x0a, 0xff}), "#000aff");
}

}  // namespace
}  // namespace orvalis
