// orvalis-bundle DIST_DIR OUTPUT.cpp: compresses the built page into the
// C++ source of the embedded asset bundle.
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "dist_folder.h"
#include "source_writer.h"

namespace {

// Written beside the target and renamed, so an interrupted build never
// leaves half a source behind.
void write_output(const std::filesystem::path& path, const std::string& text) {
  const std::filesystem::path partial = path.string() + ".partial";
  {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (!out) throw std::runtime_error("cannot write " + partial.string());
  }
  std::filesystem::rename(partial, path);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: orvalis-bundle DIST_DIR OUTPUT.cpp\n";
    return 2;
  }
  try {
    const orvalis::bundle::PageFiles page = orvalis::bundle::read_dist_folder(argv[1]);
    write_output(argv[2], orvalis::bundle::write_bundle_source(page));
    return 0;
  } catch (const std::exception& e) {
    std::cerr << "orvalis-bundle: " << e.what() << '\n';
    return 1;
  }
}
