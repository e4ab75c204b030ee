// Which addresses the window may show. The window is the app and nothing
// else: whatever reaches it (a dropped file, a link, script in a frame)
// must not put another document in its place or in one of its frames.
#pragma once

#include <string_view>

namespace orvalis {

// Whether the page or one of its frames may navigate to `uri`: a page of
// `page_origin`, or of `dev_origin` when it is not empty (a development
// build); an object URL made by a page of one of those origins (the
// exports download through one); and the empty frames a page may create
// itself (about:blank, about:srcdoc). Everything else is refused. The
// origins are compared as WebKit writes them: scheme and host in lower
// case, no default port.
bool may_show_in_window(std::string_view uri, std::string_view page_origin, std::string_view dev_origin);

}  // namespace orvalis
