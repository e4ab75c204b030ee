/*
 * Answers one command, matched by its exact name, with the default posture as JSON, and gives no
 * reply for other names.
 */
#include "app/commands.h"

#include "app/security_posture.h"

namespace orvalis {
namespace {

constexpr std::string_view kPostureCommand = "local_security_posture";

}  // namespace

std::optional<CommandReply> security_posture_handler(std::string_view name, std::string_view /*args_json*/) {
  if (name != kPostureCommand) return std::nullopt;
  return CommandReply{to_json(SecurityPosture{})};
}

}  // namespace orvalis
