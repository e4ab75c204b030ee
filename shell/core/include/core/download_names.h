// Naming a page-started download, without the window system: a safe file
// name, its numbered variants, and a cut that fits the folder.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace orvalis {

// How many names a download may try: "name.ext", then "name (1).ext" up to
// "name (9999).ext".
inline constexpr int kNameCandidates = 10000;

// The last path component of the page's suggested name; "download" when
// nothing usable is left ("", ".", "..").
std::string safe_download_name(std::string_view suggested);

// The n-th candidate for a name: "name.ext", then "name (1).ext", ...
// The extension starts at the last dot that is not the first character.
std::string numbered_name(std::string_view name, int n);

// `name` cut short, if need be, so that it and every numbered variant a
// download may try (kNameCandidates) stay within `name_max` bytes: the stem
// loses its last characters, never part of one, and the extension is kept.
// Only an extension too long to keep beside one character of stem is cut
// itself (the name is then cut as a whole).
std::string fit_download_name(std::string_view name, std::size_t name_max);

// The longest file name, in bytes, that `folder`'s file system takes.
std::size_t folder_name_max(const std::string& folder);

}  // namespace orvalis
