/*
 * Draws the icon and checks its size, its set of colours and single pixels on both sides of each
 * shape's edge. All reads go through at(), which turns a coordinate into a byte position, so the
 * tests also fix the layout: rows from top to bottom, four bytes per pixel.
 */
#include <gtest/gtest.h>

#include <array>
#include <set>

#include "app/window_icon.h"

namespace orvalis {
namespace {

using Rgba = std::array<std::uint8_t, 4>;
// The renderer keeps its colours to itself, so they are repeated here; a change of colour has to
// be made in both places.
constexpr Rgba kNone{0, 0, 0, 0};
constexpr Rgba kBlue{0x22, 0x66, 0xaa, 0xff};
constexpr Rgba kGreen{0x1f, 0x8a, 0x5b, 0xff};
constexpr Rgba kGold{0xe7, 0xb9, 0x48, 0xff};
constexpr Rgba kWhite{0xf6, 0xf4, 0xee, 0xff};

Rgba at(const WindowIcon& icon, int x, int y) {
  // Pixel (256, 11) starts at byte (11 * 512 + 256) * 4 = 23,552. There is no range check, so x
  // and y must lie in 0..511.
  const std::size_t i = (static_cast<std::size_t>(y) * 512 + static_cast<std::size_t>(x)) * 4;
  return {icon.rgba[i], icon.rgba[i + 1], icon.rgba[i + 2], icon.rgba[i + 3]};
}

TEST(WindowIcon, Is512By512Rgba) {
  const WindowIcon icon = render_window_icon();
  EXPECT_EQ(icon.width, 512);
  EXPECT_EQ(icon.height, 512);
  EXPECT_EQ(icon.rgba.size(), 1'048'576u);
}

TEST(WindowIcon, UsesFiveColoursWithoutAntiAliasing) {
  const WindowIcon icon = render_window_icon();
  std::set<Rgba> colours;
  for (int y = 0; y < 512; ++y)
    for (int x = 0; x < 512; ++x) colours.insert(at(icon, x, y));
  // Comparing whole sets catches both a colour that is missing and a blended one that should not
  // be there.
  EXPECT_EQ(colours, (std::set<Rgba>{kNone, kBlue, kGreen, kGold, kWhite}));
}

// Pixels just inside and just outside the edges of each shape. The disc's
// diagonal (y == x) belongs to the green upper-right half.
TEST(WindowIcon, ShapesEndExactlyAtTheirEdges) {
  // The corner points follow from the disc's radius of 245 around (256, 256). At (83, 83) both
  // distances are 173, and 2 * 173 * 173 = 59,858 is within 245 * 245 = 60,025; at (82, 82) they
  // are 174, which gives 60,552 and falls outside. Where shapes overlap the front one counts:
  // (211, 300) is white although the gold rectangle covers it too, while its neighbour (210, 300)
  // is gold.
  struct Case {
    int x, y;
    Rgba colour;
  } cases[] = {
      // disc: spans 11..501 through the centre
      {256, 11, kGreen},
      {256, 10, kNone},
      {11, 256, kBlue},
      {10, 256, kNone},
      {501, 256, kGreen},
      {502, 256, kNone},
      {256, 501, kBlue},
      {256, 502, kNone},
      {0, 0, kNone},
      {511, 511, kNone},
      {0, 511, kNone},
      {511, 0, kNone},
      {83, 83, kGreen},
      {82, 82, kNone},
      {429, 429, kGreen},
      {430, 430, kNone},
      // diagonal split
      {100, 100, kGreen},
      {100, 101, kBlue},
      {101, 100, kGreen},
      {400, 400, kGreen},
      {399, 400, kBlue},
      {150, 350, kBlue},
      {100, 400, kBlue},
      {400, 150, kGreen},
      // gold rectangle x 156..356, y 196..356
      {156, 196, kGold},
      {155, 196, kBlue},
      {356, 196, kGold},
      {357, 196, kGreen},
      {156, 356, kGold},
      {156, 357, kBlue},
      {356, 356, kGold},
      {357, 357, kGreen},
      {356, 357, kBlue},
      {210, 300, kGold},
      {302, 300, kGold},
      // bar x 156..356, y 121..195
      {156, 121, kWhite},
      {156, 120, kGreen},
      {155, 121, kGreen},
      {356, 121, kWhite},
      {357, 121, kGreen},
      {156, 195, kWhite},
      {356, 195, kWhite},
      {256, 120, kGreen},
      // stem x 211..301, y 196..391
      {211, 196, kWhite},
      {211, 300, kWhite},
      {301, 300, kWhite},
      {256, 357, kWhite},
      {211, 391, kWhite},
      {301, 391, kWhite},
      {211, 392, kBlue},
      {301, 392, kBlue},
      {210, 391, kBlue},
      {302, 391, kBlue},
      {256, 392, kBlue},
  };
  const WindowIcon icon = render_window_icon();
  for (const Case& c : cases) EXPECT_EQ(at(icon, c.x, c.y), c.colour) << c.x << "," << c.y;
}

}  // namespace
}  // namespace orvalis
