/*
 * Writes the bitmap through libpng's simplified API, turning a failure into a message with the
 * path and libpng's reason.
 */
#include "packaging/png_file.h"

#include <png.h>

namespace orvalis::packaging {

std::optional<std::string> write_png(const std::string& path, const WindowIcon& icon) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(icon.width);
  image.height = static_cast<png_uint_32>(icon.height);
  image.format = PNG_FORMAT_RGBA;  // 8-bit sRGB, straight (not premultiplied) alpha
  // The second 0 is the row stride, meaning tightly packed rows: rgba must hold width * height * 4
  // bytes.
  if (png_image_write_to_file(&image, path.c_str(), 0, icon.rgba.data(), 0, nullptr) == 0) {
    std::string reason = image.message;
    png_image_free(&image);
    return "cannot write " + path + ": " + reason;
  }
  return std::nullopt;
}

}  // namespace orvalis::packaging
