#pragma once

#include <string>

#include "dist_folder.h"

namespace orvalis::bundle {

// The C++ source defining embedded_asset_bundle(): the compressed files in
// the order script, document, stylesheet; the script's hash source as the
// global list; an empty inline-script list for the document.
std::string write_bundle_source(const PageFiles& page);

}  // namespace orvalis::bundle
