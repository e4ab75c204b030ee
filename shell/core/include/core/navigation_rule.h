// Which addresses the window may show. The window is the app and nothing
// else: whatever reaches it (a dropped file, a link, script in a frame)
// must not put another document in its place or in one of its frames.
#pragma once

#include <string_view>

#include "core/origin.h"

namespace orvalis {

// Whether the page or one of its frames may navigate to `uri`: a page of
// one of the app's origins; an object URL made by such a page (the exports
// download through one); and the empty frames a page may create itself
// (about:blank, about:srcdoc). Everything else is refused.
bool may_show_in_window(std::string_view uri, const Origins& origins);

}  // namespace orvalis
