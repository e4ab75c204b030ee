#pragma once

#include <span>
#include <string>
#include <string_view>

namespace orvalis {

// The policy header for a served document: the configured policy with
// 'self' and the document's script-hash sources added to script-src.
std::string build_csp_header(std::string_view policy, std::span<const std::string_view> script_hashes);

}  // namespace orvalis
