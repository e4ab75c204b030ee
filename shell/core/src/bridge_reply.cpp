/*
 * Turns each bridge call's outcome, refusals included, into the flag and text the relay answers
 * with.
 */
#include "core/bridge_reply.h"

#include "core/json_text.h"

namespace orvalis {

RelayReply encode_relay_reply(const CommandReply& reply) {
  if (reply) return RelayReply{.ok = true, .text = *reply};
  // Quoted because the relay script runs JSON.parse on failure text; success text is already JSON.
  return RelayReply{.ok = false, .text = json_quote(reply.error().message)};
}

RelayReply answer_relay_text(std::string_view text, const BridgeScope& scope, const CommandHandler& handler) {
  return encode_relay_reply(answer_bridge_message(text, scope, handler));
}

RelayReply answer_relay_non_text() { return encode_relay_reply(Error{"invalid bridge message: not a string"}); }

}  // namespace orvalis
