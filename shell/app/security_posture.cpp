/*
 * Writes the posture flags as one compact JSON object, field by field into a single string.
 */
#include "app/security_posture.h"

#include <string_view>

namespace orvalis {
namespace {

void append_field(std::string& out, std::string_view key, bool value) {
  // A size above 1 means a field already follows the opening brace, so the first key gets no comma
  // and each later one does.
  if (out.size() > 1) out += ',';
  out += '"';
  out += key;
  out += "\":";
  out += value ? "true" : "false";
}

}  // namespace

std::string to_json(const SecurityPosture& posture) {
  std::string out;
  out.reserve(128);
  out += '{';
  append_field(out, "offline_by_default", posture.offline_by_default);
  append_field(out, "stores_brokerage_credentials", posture.stores_brokerage_credentials);
  append_field(out, "executes_live_trades", posture.executes_live_trades);
  append_field(out, "uses_cloud_database", posture.uses_cloud_database);
  append_field(out, "telemetry_enabled", posture.telemetry_enabled);
  out += '}';
  return out;
}

}  // namespace orvalis
