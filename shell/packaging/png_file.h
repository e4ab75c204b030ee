// Writes an RGBA bitmap as a PNG file.
#pragma once

#include <optional>
#include <string>

#include "core/window_icon.h"

namespace orvalis::packaging {

// Returns the reason on failure, nothing on success. The file carries no
// timestamp, so the same bitmap always gives the same bytes.
std::optional<std::string> write_png(const std::string& path, const WindowIcon& icon);

}  // namespace orvalis::packaging
