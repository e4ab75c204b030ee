// The native end of the bridge, without the engine: a relay message (or
// something that is not one) to the value handed back to the relay.
#pragma once

#include <string>
#include <string_view>

#include "core/command_dispatch.h"
#include "core/permission_table.h"

namespace orvalis {

// What the backend returns to the relay's pending postMessage. On success
// `text` is the reply as JSON text (sent as a string: an object would reach
// the page with its keys reordered). On failure it is the error text as a
// JSON string literal: the engine hands errors over as C strings, which
// would end at the first NUL of a name such as "x\u0000y"; quoted, the text
// arrives whole and the relay parses it back.
struct RelayReply {
  bool ok = false;
  std::string text;
};

RelayReply encode_relay_reply(const CommandReply& reply);

// A message the engine delivered as a string, answered and encoded.
RelayReply answer_relay_text(std::string_view text, const BridgeScope& scope, const CommandHandler& handler);

// A message that is not a string at all.
RelayReply answer_relay_non_text();

}  // namespace orvalis
