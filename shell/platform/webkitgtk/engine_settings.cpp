#include "engine_settings.h"

#include "core/engine_features.h"
#include "core/window_switches.h"

namespace orvalis::webkitgtk {
namespace {

// The WebKitSettings boolean property that turns each feature on. The
// engine's deprecated switches (hyperlink auditing, java, plugins, DNS
// prefetching, the offline application cache) do nothing in this version
// and warn on standard error when set: the core names no feature for them.
// A ping to another origin is refused by the page's content-security
// policy.
const char* property_of(EngineFeature feature) {
  switch (feature) {
    case EngineFeature::MediaStream: return "enable-media-stream";
    case EngineFeature::MockCaptureDevices: return "enable-mock-capture-devices";
    case EngineFeature::WebRtc: return "enable-webrtc";
    case EngineFeature::WebGl: return "enable-webgl";
    case EngineFeature::WebAudio: return "enable-webaudio";
    case EngineFeature::Media: return "enable-media";
    case EngineFeature::MediaSource: return "enable-mediasource";
    case EngineFeature::EncryptedMedia: return "enable-encrypted-media";
    case EngineFeature::MediaCapabilities: return "enable-media-capabilities";
    case EngineFeature::DatabaseStorage: return "enable-html5-database";
    case EngineFeature::LocalStorage: return "enable-html5-local-storage";
    case EngineFeature::PageCache: return "enable-page-cache";
    case EngineFeature::ScriptOpensWindows: return "javascript-can-open-windows-automatically";
    case EngineFeature::ScriptReadsClipboard: return "javascript-can-access-clipboard";
    case EngineFeature::FileUrlsReadFiles: return "allow-file-access-from-file-urls";
    case EngineFeature::FileUrlsReachEveryOrigin: return "allow-universal-access-from-file-urls";
    case EngineFeature::TopNavigationToDataUrls: return "allow-top-navigation-to-data-urls";
    case EngineFeature::ModalDialogs: return "allow-modal-dialogs";
    case EngineFeature::WebSecurityDisabled: return "disable-web-security";
    case EngineFeature::PageFullscreen: return "enable-fullscreen";
    case EngineFeature::NavigationGestures: return "enable-back-forward-navigation-gestures";
    case EngineFeature::SpatialNavigation: return "enable-spatial-navigation";
    case EngineFeature::ConsoleToStandardOutput: return "enable-write-console-messages-to-stdout";
  }
  return nullptr;
}

}  // namespace

WebKitSettings* create_engine_settings(const WindowSpec& window) {
  WebKitSettings* settings = webkit_settings_new();
  for (EngineFeature feature : engine_features_off()) {
    if (const char* property = property_of(feature)) g_object_set(settings, property, FALSE, nullptr);
  }
  // The inspector and "Inspect Element" only when the configuration asks
  // for developer tools (the shipped configuration does not).
  g_object_set(settings, "enable-developer-extras", developer_extras_enabled(window) ? TRUE : FALSE, nullptr);
  return settings;
}

}  // namespace orvalis::webkitgtk
