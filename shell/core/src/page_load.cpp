/*
 * Picks a window's address: a non-empty dev URL replaces origin and page alike.
 */
#include "core/page_load.h"

namespace orvalis {

std::string page_url(const AppConfig& config, const WindowSpec& window) {
  if (!config.dev_url.empty()) return std::string(config.dev_url);
  return std::string(config.origins.page) + "/" + std::string(window.page);
}

}  // namespace orvalis
