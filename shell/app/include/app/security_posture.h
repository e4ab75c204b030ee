#pragma once

#include <string>

namespace orvalis {

struct SecurityPosture {
  bool offline_by_default = true;
  bool stores_brokerage_credentials = false;
  bool executes_live_trades = false;
  bool uses_cloud_database = false;
  bool telemetry_enabled = false;
};

// Compact JSON, keys in field order: always the same 147 bytes.
std::string to_json(const SecurityPosture& posture);

}  // namespace orvalis
