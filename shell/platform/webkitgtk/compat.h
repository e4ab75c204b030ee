// The engine's API, as the engine layer uses it. WebKitGTK 4.1 (GTK 3) and
// 6.0 (GTK 4) name most of it alike; this is the one file that includes the
// engine's header, and the one place where what differs between the two is
// written.
#pragma once

#ifdef ORVALIS_WEBKITGTK_6
#include <webkit/webkit.h>
#else
#include <webkit2/webkit2.h>
#endif
