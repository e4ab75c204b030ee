#include "core/command_dispatch.h"

#include <array>

#include "core/json_reader.h"

namespace orvalis {
namespace {

constexpr std::string_view kFrameworkPrefix = "plugin:";

// Takes one member into the message; an error for an unknown key, a
// repeated key or a value of the wrong kind.
Result<void> take_member(JsonMember& member, BridgeMessage& message, std::array<bool, 4>& seen) {
  static constexpr std::array<std::string_view, 4> kKeys = {"cmd", "url", "origin", "args"};
  std::size_t index = 0;
  while (index < kKeys.size() && kKeys[index] != member.key) ++index;
  if (index == kKeys.size()) return Error{"unknown key \"" + member.key + "\""};
  if (seen[index]) return Error{"repeated key \"" + member.key + "\""};
  seen[index] = true;

  if (member.key == "args") {
    message.args_json = std::string(member.raw);
    return {};
  }
  if (member.kind != JsonKind::String) return Error{"\"" + member.key + "\" is not a string"};
  std::string& field = member.key == "cmd"   ? message.command
                       : member.key == "url" ? message.frame_url
                                             : message.frame_origin;
  field = std::move(member.string_value);
  return {};
}

CommandReply failure(std::string text) { return Error{std::move(text)}; }
CommandReply not_allowed(std::string_view name) {
  return failure("Command " + std::string(name) + " not allowed by ACL");
}
CommandReply not_found(std::string_view name) { return failure("Command " + std::string(name) + " not found"); }

}  // namespace

std::string reply_text(const CommandReply& reply) { return reply ? *reply : reply.error().message; }

Result<BridgeMessage> decode_bridge_message(std::string_view json) {
  auto members = read_json_object(json);
  if (!members) return members.error();

  BridgeMessage message;
  message.args_json = "null";
  std::array<bool, 4> seen{};
  for (JsonMember& member : *members) {
    if (Result<void> taken = take_member(member, message, seen); !taken) return taken.error();
  }
  if (!seen[0] || !seen[1] || !seen[2]) return Error{"\"cmd\", \"url\" and \"origin\" are required"};
  return message;
}

// Only a development build has a dev server origin; its page stands in for
// the page origin there.
bool is_own_origin(std::string_view frame_url, std::string_view frame_origin, const Origins& origins) {
  return is_frame_of(frame_url, frame_origin, origins.page) || is_frame_of(frame_url, frame_origin, origins.dev);
}

CommandReply dispatch_command(const BridgeMessage& message, const BridgeScope& scope, const CommandHandler& handler) {
  const std::string& name = message.command;
  const PermissionTable& permissions = scope.permissions;
  const bool own_origin = is_own_origin(message.frame_url, message.frame_origin, scope.origins);

  if (name.starts_with(kFrameworkPrefix)) {
    // The permission table admits pages of the shell's own origin in `main`
    // only.
    if (!own_origin || !permissions.allows(name, scope.window_label)) return not_allowed(name);
    // Allowed, but this shell carries none of the framework's commands.
    return not_found(name);
  }

  if (!own_origin || !permissions.app_commands_unchecked) return not_allowed(name);
  if (handler) {
    if (std::optional<CommandReply> reply = handler(name, message.args_json)) return std::move(*reply);
  }
  return not_found(name);
}

CommandReply answer_bridge_message(std::string_view text, const BridgeScope& scope, const CommandHandler& handler) {
  // Checked before a single byte is parsed: the size of a message is all
  // that is known of it until then, and decoding costs time and memory in
  // proportion to it.
  if (text.size() > kBridgeMessageLimit) {
    return failure("bridge message too large: " + std::to_string(text.size()) + " bytes (limit " +
                   std::to_string(kBridgeMessageLimit) + ")");
  }
  const Result<BridgeMessage> message = decode_bridge_message(text);
  if (!message) return failure("invalid bridge message: " + message.error().message);
  return dispatch_command(*message, scope, handler);
}

}  // namespace orvalis
