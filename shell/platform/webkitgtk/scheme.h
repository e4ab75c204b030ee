#pragma once

#include "compat.h"

#include "shell.h"

namespace orvalis::webkitgtk {

// Serves the page origin from the embedded bundle. The scheme is secure and
// CORS-enabled so module scripts and same-origin fetch work; it is never
// registered as local, which would break both.
void register_page_scheme(WebKitWebContext* web_context, Shell& shell);

}  // namespace orvalis::webkitgtk
