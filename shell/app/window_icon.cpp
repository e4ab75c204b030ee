#include "app/window_icon.h"

#include <array>
#include <cstddef>

namespace orvalis {
namespace {

using Rgba = std::array<std::uint8_t, 4>;

constexpr Rgba kTransparent{0, 0, 0, 0};
constexpr Rgba kBlue{0x22, 0x66, 0xaa, 0xff};
constexpr Rgba kGreen{0x1f, 0x8a, 0x5b, 0xff};
constexpr Rgba kGold{0xe7, 0xb9, 0x48, 0xff};
constexpr Rgba kOffWhite{0xf6, 0xf4, 0xee, 0xff};

constexpr int kCentre = 256;
constexpr int kRadius = 245;  // the disc spans pixels 11..501

struct Rect {
  int x0, y0, x1, y1;  // inclusive
  bool contains(int x, int y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
};

constexpr Rect kGoldRect{156, 196, 356, 356};
constexpr Rect kBar{156, 121, 356, 195};
constexpr Rect kStem{211, 196, 301, 391};

bool in_disc(int x, int y) {
  const int dx = x - kCentre;
  const int dy = y - kCentre;
  return dx * dx + dy * dy <= kRadius * kRadius;
}

// Front to back: the T, the gold rectangle, the disc. The disc's diagonal
// (y == x) belongs to the upper-right half, so blue is strictly below it.
Rgba pixel(int x, int y) {
  if (kBar.contains(x, y) || kStem.contains(x, y)) return kOffWhite;
  if (kGoldRect.contains(x, y)) return kGold;
  if (in_disc(x, y)) return y > x ? kBlue : kGreen;
  return kTransparent;
}

}  // namespace

WindowIcon render_window_icon() {
  WindowIcon icon;
  icon.rgba.resize(static_cast<std::size_t>(kIconSize) * kIconSize * 4);
  std::size_t at = 0;
  for (int y = 0; y < kIconSize; ++y) {
    for (int x = 0; x < kIconSize; ++x) {
      for (std::uint8_t channel : pixel(x, y)) icon.rgba[at++] = channel;
    }
  }
  return icon;
}

}  // namespace orvalis
