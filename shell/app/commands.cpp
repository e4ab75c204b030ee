#include "app/commands.h"

#include "app/security_posture.h"

namespace orvalis {
namespace {

constexpr std::string_view kPostureCommand = "local_security_posture";

}  // namespace

bool security_posture_handler(std::string_view name, std::string_view /*args_json*/, CommandReply& reply) {
  if (name != kPostureCommand) return false;
  reply.ok = true;
  reply.body = to_json(SecurityPosture{});
  return true;
}

}  // namespace orvalis
