// Which downloads the app saves: only those its own page makes from its
// own data, which is all the exports are.
#pragma once

#include <string_view>

#include "core/app_config.h"
#include "core/origin.h"
#include "core/result.h"

namespace orvalis {

// True when `uri` is an object URL made by a page of one of the app's
// origins ("blob:orvalis://localhost/<id>"). A data: URL, a blob: of
// another or an opaque origin ("blob:null/..."), and any plain address, the
// app's own included, are not.
bool is_own_download_uri(std::string_view uri, const Origins& origins);

// Whether a download the engine started is saved: only when the window
// accepts downloads, the download comes from the app's own view, and it is
// an object URL made by the app's own page. Otherwise the reason it is
// refused, as the report states it.
Result<void> admit_download(const WindowSpec& window, bool from_app_view, std::string_view uri, const Origins& origins);

}  // namespace orvalis
