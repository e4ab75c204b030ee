// The built page folder as the bundle takes it: one document, one script
// and one stylesheet.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace orvalis::bundle {

struct PageFile {
  std::string key;  // "/" + path relative to the folder, "/" between folders
  std::string bytes;
};

struct PageFiles {
  PageFile script;
  PageFile document;
  PageFile stylesheet;
};

// Reads and checks the folder; throws std::runtime_error with a message
// for the build log when it is not exactly a document naming its one
// script and one stylesheet.
PageFiles read_dist_folder(const std::filesystem::path& folder);

}  // namespace orvalis::bundle
