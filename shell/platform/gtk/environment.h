#pragma once

namespace orvalis::gtk {

// A shipped build must not be remotely inspectable: WebKit opens an
// inspector server when these variables are set, whatever the settings say.
// Call before WebKit is initialised. Test builds keep them, because
// WebKitWebDriver drives the app through that server.
void remove_inspector_variables();

// Without a GPU, the engine's GL painting runs on Mesa's software rasteriser:
// no faster than painting on the CPU, and its textures and Skia's GPU
// resource cache then sit in ordinary memory (about a third of the web
// process's after a visit of every screen). With no DRM render node the
// engine is asked to paint on the CPU; compositing stays. A value already in
// the environment wins. Call before WebKit is initialised: the engine's
// processes inherit the environment.
void prefer_cpu_painting_without_gpu();

}  // namespace orvalis::gtk
