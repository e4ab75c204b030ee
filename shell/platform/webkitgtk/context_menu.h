#pragma once

#include "compat.h"

namespace orvalis::webkitgtk {

// The view's right-click menu offers editing only: Undo, Redo, Cut, Copy,
// Paste, Select All, as the engine offers them. Back,
// Forward, Reload, Stop, opening or downloading links and images, media
// controls and Inspect are taken out; a menu left empty is not shown.
void keep_editing_menu_items(WebKitWebView* view);

}  // namespace orvalis::webkitgtk
