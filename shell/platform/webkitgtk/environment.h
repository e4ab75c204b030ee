#pragma once

namespace orvalis::webkitgtk {

// Applies the core's environment rule (core/environment_rule.h) before GTK
// or WebKit read a variable: every variable it removes is unset, then the
// values the app sets for itself (GSettings in memory, no shader cache) are
// set. The engine's processes inherit the result. Test builds keep the two
// inspector-server variables, because WebKitWebDriver drives the app
// through that server.
void apply_environment_rule();

// Without a GPU, the engine's GL painting runs on Mesa's software rasteriser:
// no faster than painting on the CPU, and its textures and Skia's GPU
// resource cache then sit in ordinary memory (about a third of the web
// process's after a visit of every screen). With no DRM render node the
// engine is asked to paint on the CPU; compositing stays. A value already in
// the environment wins. Call before WebKit is initialised: the engine's
// processes inherit the environment.
void prefer_cpu_painting_without_gpu();

// Whether the machine has a GPU the app's processes can draw with (a DRM
// render node).
bool has_render_node();

}  // namespace orvalis::webkitgtk
