#pragma once

#include "compat.h"

#include "shell.h"

namespace orvalis::webkitgtk {

// Saves the downloads that the app's own page starts in its window into the
// user's Download folder under the page's name, never overwriting a file
// and without asking; refuses every other. A download that is not saved is
// reported on standard error with its reason. `emitter` is the view's
// (compat::download_emitter).
void accept_downloads(GObject* emitter, Shell& shell);

}  // namespace orvalis::webkitgtk
