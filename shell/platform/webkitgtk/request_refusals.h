#pragma once

#include "compat.h"

namespace orvalis::webkitgtk {

// What a page may ask of the desktop is refused: permissions of every kind
// (notifications, location, camera and microphone, pointer lock, clipboard
// reads, device information...), credentials, printing, full screen and
// file choosers. The app's page asks for none of them; anything that does
// is not the app, and none of them may open a dialog over it.
void refuse_page_requests(WebKitWebView* view);

}  // namespace orvalis::webkitgtk
