#include "engine_settings.h"

namespace orvalis::gtk {
namespace {

struct Switch {
  const char* property;  // a boolean property of WebKitSettings
  gboolean value;
};

// The page is one document with a script, a stylesheet and inline SVG; it
// stores nothing, plays nothing, draws no canvas and opens nothing. Some of
// these properties are no longer read by this engine version (java,
// plugins, DNS prefetching, hyperlink auditing, the offline application
// cache): they are set all the same, so that no version ever turns them on.
constexpr Switch kSwitches[] = {
    // No inspector and no "Inspect Element".
    {"enable-developer-extras", FALSE},
    // Devices and media.
    {"enable-media-stream", FALSE},
    {"enable-mock-capture-devices", FALSE},
    {"enable-webrtc", FALSE},
    {"enable-webgl", FALSE},
    {"enable-webaudio", FALSE},
    {"enable-media", FALSE},
    {"enable-mediasource", FALSE},
    {"enable-encrypted-media", FALSE},
    {"enable-media-capabilities", FALSE},
    // Anything kept between runs or reachable by another document.
    {"enable-html5-database", FALSE},
    {"enable-html5-local-storage", FALSE},
    {"enable-offline-web-application-cache", FALSE},
    {"enable-page-cache", FALSE},
    // Requests the page did not write.
    {"enable-hyperlink-auditing", FALSE},
    {"enable-dns-prefetching", FALSE},
    {"enable-java", FALSE},
    {"enable-plugins", FALSE},
    // Other documents, windows and files.
    {"javascript-can-open-windows-automatically", FALSE},
    {"javascript-can-access-clipboard", FALSE},
    {"allow-file-access-from-file-urls", FALSE},
    {"allow-universal-access-from-file-urls", FALSE},
    {"allow-top-navigation-to-data-urls", FALSE},
    {"allow-modal-dialogs", FALSE},
    {"disable-web-security", FALSE},
    {"enable-fullscreen", FALSE},
    {"enable-back-forward-navigation-gestures", FALSE},
    {"enable-spatial-navigation", FALSE},
    // The native side writes nothing to standard output.
    {"enable-write-console-messages-to-stdout", FALSE},
};

}  // namespace

WebKitSettings* create_engine_settings() {
  WebKitSettings* settings = webkit_settings_new();
  for (const Switch& entry : kSwitches) g_object_set(settings, entry.property, entry.value, nullptr);
  return settings;
}

}  // namespace orvalis::gtk
