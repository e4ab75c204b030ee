// The icon files the build wrote for the hicolor theme, read back from disk:
// the 512 px file is the window's own bitmap, and every smaller size keeps
// the picture's flat areas in their exact colours.
#include <png.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/window_icon.h"

namespace {

using Rgba = std::array<std::uint8_t, 4>;

struct Png {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
  Rgba at(int x, int y) const {
    const auto* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
  }
};

Png read_png(const std::string& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_file(&image, path.c_str()) == 0) {
    ADD_FAILURE() << path << ": " << image.message;
    return {};
  }
  image.format = PNG_FORMAT_RGBA;
  Png png{static_cast<int>(image.width), static_cast<int>(image.height), {}};
  png.rgba.resize(PNG_IMAGE_SIZE(image));
  if (png_image_finish_read(&image, nullptr, png.rgba.data(), 0, nullptr) == 0) {
    ADD_FAILURE() << path << ": " << image.message;
    return {};
  }
  return png;
}

std::string icon_path(int size) {
  const std::string dim = std::to_string(size) + "x" + std::to_string(size);
  return std::string(ORVALIS_ICON_DIR) + "/" + dim + "/apps/" + ORVALIS_APP_ID + ".png";
}

TEST(IconFiles, LargestIsTheWindowBitmap) {
  const Png png = read_png(icon_path(orvalis::kIconSize));
  const orvalis::WindowIcon window = orvalis::render_window_icon();
  EXPECT_EQ(png.width, window.width);
  EXPECT_EQ(png.height, window.height);
  EXPECT_TRUE(png.rgba == window.rgba);
}

// Points of the 512 px picture that lie deep enough inside one flat area
// that the target pixel covering them, even at 16 px (32 source pixels per
// pixel), sees nothing else.
struct Sample {
  const char* area;
  int x, y;
  Rgba colour;
};
constexpr Sample kSamples[] = {
    {"transparent corner", 0, 0, {0, 0, 0, 0}},
    {"transparent corner", 511, 511, {0, 0, 0, 0}},
    {"blue lower-left half", 120, 350, {0x22, 0x66, 0xaa, 0xff}},
    {"green upper-right half", 400, 150, {0x1f, 0x8a, 0x5b, 0xff}},
    {"gold beside the stem", 180, 300, {0xe7, 0xb9, 0x48, 0xff}},
    {"off-white stem", 256, 280, {0xf6, 0xf4, 0xee, 0xff}},
};

TEST(IconFiles, EverySizeKeepsTheFlatAreas) {
  for (const int size : {512, 256, 128, 64, 48, 32, 16}) {
    const Png png = read_png(icon_path(size));
    ASSERT_EQ(png.width, size);
    ASSERT_EQ(png.height, size);
    for (const Sample& s : kSamples) {
      EXPECT_EQ(png.at(s.x * size / 512, s.y * size / 512), s.colour) << size << " px, " << s.area;
    }
  }
}

// Along the disc's rim the shrunk icons blend into transparency instead of
// showing a dark fringe: a partly covered pixel keeps the disc's colour.
TEST(IconFiles, RimIsBlendedWithoutDarkening) {
  const Png png = read_png(icon_path(48));
  const Rgba left_rim = png.at(1, 24);  // lower-left half, where the disc begins
  EXPECT_GT(left_rim[3], 0);
  EXPECT_LT(left_rim[3], 255);
  EXPECT_EQ((Rgba{left_rim[0], left_rim[1], left_rim[2], 0}), (Rgba{0x22, 0x66, 0xaa, 0}));
}

}  // namespace
