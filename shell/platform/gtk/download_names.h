// Choosing where a page-started download is saved, without the window
// system: a safe file name and a reserved, never-overwriting path.
#pragma once

#include <string>
#include <string_view>

namespace orvalis {

// The last path component of the page's suggested name; "download" when
// nothing usable is left ("", ".", "..").
std::string safe_download_name(std::string_view suggested);

// The n-th candidate for a name: "name.ext", then "name (1).ext", ...
// The extension starts at the last dot that is not the first character.
std::string numbered_name(std::string_view name, int n);

struct Reservation {
  std::string path;   // set on success: an empty file created for the download
  std::string error;  // set on failure
};

// Creates the first free candidate in `folder` with O_CREAT|O_EXCL, so an
// existing file (or a link) is never reused or followed, even when another
// process creates files at the same time.
Reservation reserve_download_path(const std::string& folder, std::string_view suggested);

}  // namespace orvalis
