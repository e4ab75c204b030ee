// The default window icon, drawn from fixed geometry: 512x512 RGBA, no
// anti-aliasing.
#pragma once

#include <cstdint>
#include <vector>

namespace orvalis {

inline constexpr int kIconSize = 512;

struct WindowIcon {
  int width = kIconSize;
  int height = kIconSize;
  std::vector<std::uint8_t> rgba;  // width * height * 4 bytes, rows top to bottom
};

WindowIcon render_window_icon();

}  // namespace orvalis
