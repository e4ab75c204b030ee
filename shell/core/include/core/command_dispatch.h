// Page-to-native command routing: framework commands against the permission
// table, application commands from the shell's own origin to the handler.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/origin.h"
#include "core/permission_table.h"
#include "core/result.h"

namespace orvalis {

// A call as the bridge relay delivers it. `frame_url` and `frame_origin`
// come from the calling frame's own location, read where page script cannot
// reach them.
struct BridgeMessage {
  std::string command;
  std::string frame_url;
  std::string frame_origin;
  std::string args_json;  // forwarded, not read by any command today
};

// Decodes the relay's JSON text; an error with the reason for anything that
// is not exactly {"cmd":string,"url":string,"origin":string,"args":any}.
Result<BridgeMessage> decode_bridge_message(std::string_view json);

// A command's answer: its reply as JSON text, or the error text the page's
// call is rejected with.
using CommandReply = Result<std::string>;

// The reply's JSON text or the error's text, whichever it holds.
std::string reply_text(const CommandReply& reply);

// The application's one command handler: its reply when it takes the
// command; nullopt for a name it does not know.
using CommandHandler = std::function<std::optional<CommandReply>(std::string_view name, std::string_view args_json)>;

// True when the frame is a page of one of the app's origins.
bool is_own_origin(std::string_view frame_url, std::string_view frame_origin, const Origins& origins);

// Where a message is answered: the window it came from, what that window
// may call, and the app's origins.
struct BridgeScope {
  std::string_view window_label;
  const PermissionTable& permissions;
  Origins origins;
};

CommandReply dispatch_command(const BridgeMessage& message, const BridgeScope& scope, const CommandHandler& handler);

// The largest relay message the shell reads, in bytes of its UTF-8 text.
// The page's one command takes no argument; anything near this size is
// not a call the app makes.
inline constexpr std::size_t kBridgeMessageLimit = 1'048'576;

// One relay message from its text to its reply: a text over
// kBridgeMessageLimit is refused by its size alone, unread; any other is
// decoded and dispatched.
CommandReply answer_bridge_message(std::string_view text, const BridgeScope& scope, const CommandHandler& handler);

}  // namespace orvalis
