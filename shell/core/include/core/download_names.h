// Choosing where a page-started download is saved, without the window
// system: a safe file name and a reserved, never-overwriting path.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/result.h"

namespace orvalis {

// The last path component of the page's suggested name; "download" when
// nothing usable is left ("", ".", "..").
std::string safe_download_name(std::string_view suggested);

// The n-th candidate for a name: "name.ext", then "name (1).ext", ...
// The extension starts at the last dot that is not the first character.
std::string numbered_name(std::string_view name, int n);

// `name` cut short, if need be, so that it and every numbered variant that
// reserve_download_path may try stay within `name_max` bytes: the stem
// loses its last characters, never part of one, and the extension is kept.
// Only an extension too long to keep beside one character of stem is cut
// itself (the name is then cut as a whole).
std::string fit_download_name(std::string_view name, std::size_t name_max);

// The longest file name, in bytes, that `folder`'s file system takes.
std::size_t folder_name_max(const std::string& folder);

// Creates the first free candidate in `folder` with O_CREAT|O_EXCL, so an
// existing file (or a link) is never reused or followed, even when another
// process creates files at the same time. The name is fitted to the
// folder's name limit first. The path of the empty file created for the
// download, or why there is none.
Result<std::string> reserve_download_path(const std::string& folder, std::string_view suggested);

}  // namespace orvalis
