/*
 * Resizes an RGBA icon to a square by averaging the source area under each target pixel. taps_for
 * works out the overlaps once per axis, and scale_box multiplies a row weight by a column weight
 * to get the share of each source pixel. The axes are scaled independently, so a source that is
 * not square is stretched.
 */
#include "core/window_icon_scale.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace orvalis {
namespace {

// How much of one target pixel's span each source pixel covers, along one
// axis. Spans are half-open: target i covers [i*ratio, (i+1)*ratio).
struct Tap {
  int index;
  double weight;
};

std::vector<std::vector<Tap>> taps_for(int source_size, int target_size) {
  // From 3 pixels to 2 the ratio is 1.5: target 0 takes pixel 0 with weight 1 and pixel 1 with
  // 0.5, target 1 takes pixel 1 with 0.5 and pixel 2 with 1.
  const double ratio = static_cast<double>(source_size) / target_size;
  std::vector<std::vector<Tap>> taps(static_cast<std::size_t>(target_size));
  for (int i = 0; i < target_size; ++i) {
    const double begin = i * ratio;
    const double end = (i + 1) * ratio;
    // ceil minus one leaves out a pixel that starts exactly at end; the min keeps rounding in the
    // ratio from stepping past the last pixel.
    const int last = std::min(source_size - 1, static_cast<int>(std::ceil(end)) - 1);
    for (int s = static_cast<int>(std::floor(begin)); s <= last; ++s) {
      const double overlap = std::min(end, s + 1.0) - std::max(begin, static_cast<double>(s));
      if (overlap > 0) taps[static_cast<std::size_t>(i)].push_back({s, overlap});
    }
  }
  return taps;
}

std::uint8_t to_byte(double value) { return static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L)); }

}  // namespace

WindowIcon scale_box(const WindowIcon& source, int size) {
  if (size == source.width && size == source.height) return source;

  const auto columns = taps_for(source.width, size);
  const auto rows = taps_for(source.height, size);
  // Pixels are read row by row, four bytes each, with no padding.
  const auto stride = static_cast<std::size_t>(source.width) * 4;

  WindowIcon target;
  target.width = size;
  target.height = size;
  target.rgba.reserve(static_cast<std::size_t>(size) * size * 4);
  for (const auto& row : rows) {
    for (const auto& column : columns) {
      std::array<double, 3> colour{};  // premultiplied by alpha
      double alpha = 0;
      double area = 0;
      for (const Tap& y : row) {
        for (const Tap& x : column) {
          const double w = y.weight * x.weight;
          const std::uint8_t* p =
              &source.rgba[static_cast<std::size_t>(y.index) * stride + static_cast<std::size_t>(x.index) * 4];
          const double a = p[3] / 255.0;
          for (std::size_t c = 0; c < 3; ++c) colour[c] += w * a * p[c];
          alpha += w * a;
          area += w;
        }
      }
      // Dividing by alpha undoes the premultiplying, so transparent pixels do not darken edges: an
      // opaque red and a clear pixel of equal weight keep red at 255. With no alpha at all there
      // is no colour to recover, and the division is avoided.
      for (std::size_t c = 0; c < 3; ++c) target.rgba.push_back(alpha > 0 ? to_byte(colour[c] / alpha) : 0);
      // The weights do not sum to 1, so area scales them back. In the same example alpha is 255 *
      // 1 / 2 = 127.5, rounded to 128.
      target.rgba.push_back(to_byte(255.0 * alpha / area));
    }
  }
  return target;
}

}  // namespace orvalis
