#pragma once

#include "compat.h"

#include "shell.h"

namespace orvalis::webkitgtk {

// Saves the downloads that the app's own page starts in its window into the
// user's Download folder under the page's name, never overwriting a file
// and without asking; refuses every other. A download that is not saved is
// reported on standard error with its reason.
void accept_downloads(DownloadSource* source, Shell& shell);

}  // namespace orvalis::webkitgtk
