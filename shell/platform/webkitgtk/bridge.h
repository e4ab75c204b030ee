#pragma once

#include "compat.h"

#include "shell.h"

namespace orvalis::webkitgtk {

// Installs the page's invoke() and its relay into every frame and answers
// the relay's messages through the core's command dispatch.
void install_bridge(WebKitUserContentManager* content, Shell& shell);

}  // namespace orvalis::webkitgtk
