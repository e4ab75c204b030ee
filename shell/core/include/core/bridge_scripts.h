// The two scripts of the page-to-native bridge, injected into every frame at
// document start.
#pragma once

namespace orvalis::gtk {

// Script world of the relay; the page's own script cannot reach into it.
inline constexpr const char* kBridgeWorld = "orvalis-bridge";
// Script message handler, registered with reply in kBridgeWorld only.
inline constexpr const char* kBridgeHandler = "orvalis";

// Page world: defines window.__orvalis__.invoke(cmd, args).
extern const char* const kPageBridgeScript;
// Isolated world: stamps each call with its own frame's location and posts
// it to the handler.
extern const char* const kRelayScript;

}  // namespace orvalis::gtk
