// Build-time tool: draws the window icon and writes it as one PNG of the
// requested size, for the hicolor icon theme.
//
//   render_icons <size> <output.png>

#include <charconv>
#include <iostream>
#include <string_view>

#include "app/window_icon.h"
#include "core/window_icon_scale.h"
#include "packaging/png_file.h"

namespace {

bool parse_size(std::string_view text, int& size) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), size);
  return error == std::errc{} && end == text.data() + text.size() && size >= 1 && size <= orvalis::kIconSize;
}

}  // namespace

int main(int argc, char** argv) {
  int size = 0;
  if (argc != 3 || !parse_size(argv[1], size)) {
    std::cerr << "usage: render_icons <size 1.." << orvalis::kIconSize << "> <output.png>\n";
    return 2;
  }
  const auto icon = orvalis::scale_box(orvalis::render_window_icon(), size);
  if (const auto error = orvalis::packaging::write_png(argv[2], icon)) {
    std::cerr << "render_icons: " << *error << '\n';
    return 1;
  }
  return 0;
}
