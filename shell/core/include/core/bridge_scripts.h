// The two scripts of the page-to-native bridge, injected into every frame at
// document start. The text is the same for every engine that offers
// window.webkit.messageHandlers (WebKitGTK, WKWebView); only the injection
// and the handler's registration belong to a backend.
#pragma once

namespace orvalis {

// Script world of the relay; the page's own script cannot reach into it.
inline constexpr const char* kBridgeWorld = "orvalis-bridge";
// Script message handler, registered with reply in kBridgeWorld only.
inline constexpr const char* kBridgeHandler = "orvalis";

// Page world: defines window.__orvalis__.invoke(cmd, args)
// (src/page_bridge.js).
extern const char* const kPageBridgeScript;
// Isolated world: stamps each call with its own frame's location and posts
// it to the handler (src/bridge_relay.js).
extern const char* const kRelayScript;

}  // namespace orvalis
