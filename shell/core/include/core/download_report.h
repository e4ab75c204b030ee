// The report of a download that was not saved: one line on standard error,
// so that no refusal or failure goes unnoticed.
#pragma once

#include <string>
#include <string_view>

namespace orvalis {

// "orvalis: download not saved: <name>: <reason>" and a line feed. Control
// characters in either part become "?", so the report stays one line
// whatever a page names its file; a name longer than 200 bytes (a data: URL,
// say) is cut on a character boundary and marked with "...".
std::string download_not_saved_line(std::string_view name, std::string_view reason);

}  // namespace orvalis
