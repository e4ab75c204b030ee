#pragma once

#include <gio/gio.h>

#include <vector>

namespace orvalis::webkitgtk {

// A logout (SIGHUP), `kill` (SIGTERM) and Ctrl+C in a terminal (SIGINT) end
// the app the way Quit does, with status 0: what runs at the end, the
// download tracker's clean-up among it, runs for them too. Their default
// action would end the process on the spot and leave a download's private
// folder behind until the next start. A signal that was ignored when the
// app started (nohup, a script's background job) stays ignored, as whoever
// started it asked. The sources are the caller's to remove once the loop
// has ended.
std::vector<guint> quit_on_termination_signals(GApplication* app);

}  // namespace orvalis::webkitgtk
