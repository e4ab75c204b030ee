// The application's commands, as the core's dispatcher calls them.
#pragma once

#include <optional>
#include <string_view>

#include "core/command_dispatch.h"

namespace orvalis {

// The handler registered by the application: answers local_security_posture.
std::optional<CommandReply> security_posture_handler(std::string_view name, std::string_view args_json);

}  // namespace orvalis
