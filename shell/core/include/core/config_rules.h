// What the configuration record means where a backend needs a decision.
#pragma once

#include <string>
#include <string_view>

#include "core/app_config.h"

namespace orvalis {

// The window `main`: the record's first window. None when the record
// configures no window, which a backend reports rather than runs.
const WindowSpec* main_window(const AppConfig& config);

// Whether `id` is usable as the desktop's application id: the form of a
// D-Bus well-known name, as desktops match windows, desktop entries and
// bus names by it. At most 255 characters; two or more elements joined by
// single dots; each element made of ASCII letters, digits, '_' and '-',
// not starting with a digit.
bool is_valid_application_id(std::string_view id);

// The colour as CSS writes it: "#" and six lower-case hex digits.
std::string css_colour(Rgb colour);

}  // namespace orvalis
