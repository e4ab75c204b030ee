// The page source of a development build: Vite's dev server on the loopback
// interface. Only a build configured with ORVALIS_DEV_SERVER (make dev)
// knows it; in every other build both values are empty, so the shipped
// executable carries no trace of the address and accepts no other origin.
#pragma once

#include <string_view>

namespace orvalis {

#ifdef ORVALIS_DEV_SERVER
inline constexpr std::string_view kDevServerUrl = "http://127.0.0.1:1420/";
inline constexpr std::string_view kDevServerOrigin = "http://127.0.0.1:1420";
#else
inline constexpr std::string_view kDevServerUrl{};
inline constexpr std::string_view kDevServerOrigin{};
#endif

}  // namespace orvalis
