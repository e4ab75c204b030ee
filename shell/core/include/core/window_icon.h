// The window icon as the core carries it: a 512x512 RGBA bitmap, drawn by
// the app (app/window_icon.h).
#pragma once

#include <cstdint>
#include <vector>

namespace orvalis {

inline constexpr int kIconSize = 512;

// The sizes a window is handed its icon in, largest first. X11 drops window
// icons above 262,144 pixels without a word, and with them every icon
// after: the 512-pixel bitmap goes over in smaller sizes.
inline constexpr int kWindowIconSizes[] = {256, 128, 64, 48, 32, 16};

// The icon's size in the About window.
inline constexpr int kAboutLogoSize = 128;

struct WindowIcon {
  int width = kIconSize;
  int height = kIconSize;
  std::vector<std::uint8_t> rgba;  // width * height * 4 bytes, rows top to bottom
};

}  // namespace orvalis
