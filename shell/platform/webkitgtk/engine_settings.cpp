#include "engine_settings.h"

#include "core/window_switches.h"

namespace orvalis::webkitgtk {
namespace {

struct Switch {
  const char* property;  // a boolean property of WebKitSettings
  gboolean value;
};

// The page is one document with a script, a stylesheet and inline SVG; it
// stores nothing, plays nothing, draws no canvas and opens nothing. The
// engine's deprecated switches (hyperlink auditing, java, plugins, DNS
// prefetching, the offline application cache) do nothing in this version
// and warn on standard error when set: they are left out. A ping to
// another origin is refused by the page's content-security policy.
constexpr Switch kSwitches[] = {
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
    {"enable-page-cache", FALSE},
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

WebKitSettings* create_engine_settings(const WindowSpec& window) {
  WebKitSettings* settings = webkit_settings_new();
  for (const Switch& entry : kSwitches) g_object_set(settings, entry.property, entry.value, nullptr);
  // The inspector and "Inspect Element" only when the configuration asks
  // for developer tools (the shipped configuration does not).
  g_object_set(settings, "enable-developer-extras", developer_extras_enabled(window) ? TRUE : FALSE, nullptr);
  return settings;
}

}  // namespace orvalis::webkitgtk
