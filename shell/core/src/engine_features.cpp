/*
 * Holds the fixed list of engine features to be switched off and hands it out as a view.
 */
#include "core/engine_features.h"

namespace orvalis {
namespace {

using F = EngineFeature;

// A feature left out here is simply absent from the answer, so a new one has to be added by hand.
constexpr EngineFeature kOff[] = {
    F::MediaStream,
    F::MockCaptureDevices,
    F::WebRtc,
    F::WebGl,
    F::WebAudio,
    F::Media,
    F::MediaSource,
    F::EncryptedMedia,
    F::MediaCapabilities,
    F::DatabaseStorage,
    F::LocalStorage,
    F::PageCache,
    F::ScriptOpensWindows,
    F::ScriptReadsClipboard,
    F::FileUrlsReadFiles,
    F::FileUrlsReachEveryOrigin,
    F::TopNavigationToDataUrls,
    F::ModalDialogs,
    F::WebSecurityDisabled,
    F::PageFullscreen,
    F::NavigationGestures,
    F::SpatialNavigation,
    F::ConsoleToStandardOutput,
};

}  // namespace

// The array is static, so the view stays valid for the whole run.
std::span<const EngineFeature> engine_features_off() { return kOff; }

}  // namespace orvalis
