#pragma once

#include "compat.h"

#include "shell.h"

namespace orvalis::webkitgtk {

// The web context of the application: ephemeral (nothing of the engine's is
// kept on disk), sandboxed web processes, the page scheme and download
// handling. Returns a new reference.
WebKitWebContext* create_web_context(Shell& shell);

// The view of the window `main` with the bridge and its settings, kept to
// the app's own pages, with the page's requests refused and
// an editing-only context menu; it starts loading the page. Returns a
// floating widget.
WebKitWebView* create_web_view(WebKitWebContext* web_context, Shell& shell);

}  // namespace orvalis::webkitgtk
