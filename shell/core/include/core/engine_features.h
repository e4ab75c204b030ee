// The web engine's features the app turns off. The page is one document
// with a script, a stylesheet and inline SVG; it stores nothing, plays
// nothing, draws no canvas and opens nothing, so every feature it does not
// use and that could reach a device, keep data or show another document is
// off. A backend maps each to its engine's own switch.
#pragma once

#include <span>

namespace orvalis {

enum class EngineFeature {
  // Devices and media.
  MediaStream,
  MockCaptureDevices,
  WebRtc,
  WebGl,
  WebAudio,
  Media,
  MediaSource,
  EncryptedMedia,
  MediaCapabilities,
  // Anything kept between runs or reachable by another document.
  DatabaseStorage,
  LocalStorage,
  PageCache,
  // Other documents, windows and files.
  ScriptOpensWindows,
  ScriptReadsClipboard,
  FileUrlsReadFiles,
  FileUrlsReachEveryOrigin,
  TopNavigationToDataUrls,
  ModalDialogs,
  WebSecurityDisabled,
  PageFullscreen,
  NavigationGestures,
  SpatialNavigation,
  // The native side writes nothing to standard output.
  ConsoleToStandardOutput,
};

// The features turned off, each once.
std::span<const EngineFeature> engine_features_off();

}  // namespace orvalis
