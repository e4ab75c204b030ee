/*
 * Reads the built page folder into memory and sorts its files into one document, one script and
 * one stylesheet. read_all loads everything, take_one then removes each expected file from the
 * list, and whatever is left over is an error. Last, the document is checked against the two files
 * it has to load. Every problem is thrown as an exception, so a caller gets either a complete page
 * or none.
 */
#include "dist_folder.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace orvalis::bundle {
namespace {

namespace fs = std::filesystem;

std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  // The test is on the input stream, so a file that did not open throws. An empty file sets the
  // fail bit on the output stream instead and is returned as an empty string.
  if (!in) throw std::runtime_error("cannot read " + path.string());
  return std::move(bytes).str();
}

// Keys end up as C++ string literals and as URL paths: keep them plain.
void check_key(const std::string& key) {
  const bool plain = std::all_of(key.begin(), key.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '/' || c == '.' ||
           c == '-' || c == '_';
  });
  if (!plain) throw std::runtime_error("unexpected characters in the file name " + key);
}

std::vector<PageFile> read_all(const fs::path& folder) {
  if (!fs::is_directory(folder)) {
    throw std::runtime_error("the built page folder " + folder.string() +
                             " does not exist; build the page first (npx vite build)");
  }
  std::vector<PageFile> files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_directory()) continue;
    // Anything that is neither a folder nor a regular file, such as a socket, stops the build.
    if (!entry.is_regular_file()) throw std::runtime_error("not a regular file: " + entry.path().string());
    std::string key = "/";
    key += entry.path().lexically_relative(folder).generic_string();
    check_key(key);
    files.push_back({std::move(key), read_file(entry.path())});
  }
  // Directory iteration has no fixed order; sorting makes the file named in the leftover error the
  // same on every run.
  std::sort(files.begin(), files.end(), [](const PageFile& a, const PageFile& b) { return a.key < b.key; });
  return files;
}

// Moves the single match out of the list and returns it; none or several matches throw, with the
// number found in the message.
PageFile take_one(std::vector<PageFile>& files, const std::string& what, auto matches) {
  const auto count = std::count_if(files.begin(), files.end(), matches);
  if (count != 1) {
    throw std::runtime_error("the built page folder must hold exactly one " + what + ", found " +
                             std::to_string(count));
  }
  const auto found = std::find_if(files.begin(), files.end(), matches);
  // The contents must be moved out before erase, which destroys or overwrites that element.
  PageFile file = std::move(*found);
  files.erase(found);
  return file;
}

// The document must load exactly the files that the bundle carries, and
// carry no inline script (the policy allows only hashed or same-origin
// scripts, and the document has no hash of its own).
void check_document(const PageFiles& page) {
  const std::string& html = page.document.bytes;
  for (const PageFile* file : {&page.script, &page.stylesheet}) {
    // The quotes are part of the search, so the key has to be a whole double-quoted value:
    // "/assets/app.js" counts, "./assets/app.js" does not.
    if (html.find("\"" + file->key + "\"") == std::string::npos) {
      throw std::runtime_error("/index.html does not load " + file->key);
    }
  }
  for (std::size_t at = html.find("<script"); at != std::string::npos; at = html.find("<script", at + 1)) {
    const std::size_t end = html.find('>', at);
    // Looks only at the text between "<script" and its closing bracket. The space before src=
    // keeps an attribute such as data-src= from counting, and a tag that never closes is treated
    // as inline.
    if (end == std::string::npos || html.substr(at, end - at).find(" src=") == std::string::npos) {
      throw std::runtime_error("/index.html carries an inline script");
    }
  }
}

}  // namespace

PageFiles read_dist_folder(const fs::path& folder) {
  std::vector<PageFile> files = read_all(folder);
  PageFiles page;
  page.document = take_one(files, "document /index.html", [](const PageFile& f) { return f.key == "/index.html"; });
  page.script = take_one(files, "script (.js)", [](const PageFile& f) { return f.key.ends_with(".js"); });
  page.stylesheet = take_one(files, "stylesheet (.css)", [](const PageFile& f) { return f.key.ends_with(".css"); });
  // The three files have been taken out by now, so an extra image or font, for example, ends up
  // here.
  if (!files.empty()) throw std::runtime_error("unexpected file in the built page folder: " + files.front().key);
  check_document(page);
  return page;
}

}  // namespace orvalis::bundle
