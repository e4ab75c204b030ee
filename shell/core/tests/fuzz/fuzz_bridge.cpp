// Whatever the relay's text, the handler is reached only by an application
// command from the shell's own origin, it takes only the exact name
// local_security_posture, and every other call ends in one of the two
// error texts for that very name.
//
// Inputs are either the relay's text as it is, or (first byte 0xFF) four
// fields separated by 0xFF that are written into a well-formed message, so
// that names and origins are fuzzed behind a parser that accepts them, or
// (first byte 0xFE) a size within 512 bytes of the 1 MiB message limit
// (next two bytes) and a name (the rest): an own-origin call of that name
// padded to that size, which must be refused unread above the limit and
// dispatched at or below it.
//
//   fuzz_bridge -max_total_time=300 -dict=bridge.dict corpus/bridge
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "app/commands.h"
#include "app/permissions.h"
#include "app/security_posture.h"
#include "core/command_dispatch.h"
#include "core/json_text.h"
#include "core/utf8.h"

namespace {

constexpr std::string_view kOrigin = "orvalis://localhost";
// The shipped build's origins: the page's alone.
constexpr orvalis::Origins kOrigins{.page = kOrigin, .dev = {}};
constexpr std::string_view kPosture = "local_security_posture";
constexpr unsigned char kFieldMark = 0xFF;  // never part of UTF-8 text
constexpr unsigned char kSizeMark = 0xFE;   // never part of UTF-8 text either
// Written out here rather than taken from the code under test.
constexpr std::size_t kLimit = 1048576;

void check(bool property) {
  if (!property) std::abort();
}

struct Fields {
  std::string cmd, url, origin, args;
};

// cmd, url, origin and args from the rest of the input; the low bits of
// the second byte put our origin in front of the url or in place of the
// origin, so that own-origin calls are common.
Fields split_fields(std::string_view rest, std::uint8_t steer) {
  std::vector<std::string> parts;
  for (std::size_t start = 0;;) {
    const std::size_t mark = rest.find(static_cast<char>(kFieldMark), start);
    parts.emplace_back(rest.substr(start, mark - start));
    if (mark == std::string_view::npos || parts.size() == 4) break;
    start = mark + 1;
  }
  parts.resize(4);
  Fields fields{parts[0], parts[1], parts[2], parts[3]};
  if (steer & 1) fields.url = std::string(kOrigin) + fields.url;
  if (steer & 2) fields.origin = kOrigin;
  return fields;
}

void check_dispatch(const orvalis::BridgeMessage& message) {
  static const orvalis::PermissionTable permissions = orvalis::make_permission_table();
  static const std::string posture = orvalis::to_json(orvalis::SecurityPosture{});

  const std::string& name = message.command;
  const bool own = orvalis::is_own_origin(message.frame_url, message.frame_origin, kOrigins);
  // Own origin means: exactly our origin, and the URL's scheme and host
  // (everything before the first "/", "?" or "#" after "://") are ours.
  const std::string& url = message.frame_url;
  const std::string url_origin = url.substr(0, url.find_first_of("/?#", std::string_view("orvalis://").size()));
  check(own == (message.frame_origin == kOrigin && url_origin == kOrigin));
  const bool framework = name.starts_with("plugin:");
  for (std::string_view window : {"main", "other"}) {
    int calls = 0;
    int taken = 0;
    const orvalis::CommandHandler handler = [&](std::string_view n, std::string_view args) {
      ++calls;
      check(n == name);
      std::optional<orvalis::CommandReply> reply = orvalis::security_posture_handler(n, args);
      const bool took = reply.has_value();
      check(took == (n == kPosture));
      taken += took ? 1 : 0;
      return reply;
    };
    const orvalis::CommandReply reply = orvalis::dispatch_command(message, {window, permissions, kOrigins}, handler);

    check(calls == (own && !framework ? 1 : 0));
    check(taken == (own && name == kPosture ? 1 : 0));
    if (reply.ok()) {
      check(own && name == kPosture && orvalis::reply_text(reply) == posture);
      continue;
    }
    check(!(own && name == kPosture));
    const bool acl = orvalis::reply_text(reply) == "Command " + name + " not allowed by ACL";
    const bool not_found = orvalis::reply_text(reply) == "Command " + name + " not found";
    check(acl != not_found);
    if (!own) check(acl);
    if (own && !framework) check(not_found);
  }
}

// An own-origin call named `name` whose text is `size` bytes long, padded
// with whitespace after the object (cheap to read, so the fuzzer stays
// fast); nullopt when the name alone is too long for that.
std::optional<std::string> padded_call(std::string_view name, std::size_t size) {
  const std::string call =
      "{\"cmd\":" + orvalis::json_quote(name) +
      ",\"url\":\"orvalis://localhost/index.html\",\"origin\":\"orvalis://localhost\",\"args\":{}}";
  if (call.size() > size) return std::nullopt;
  return call + std::string(size - call.size(), ' ');
}

void check_size_limit(std::string_view name, std::size_t size) {
  static const orvalis::PermissionTable permissions = orvalis::make_permission_table();
  const auto text = padded_call(name, size);
  if (!text) return;
  int calls = 0;
  const orvalis::CommandHandler handler = [&](std::string_view n, std::string_view args) {
    ++calls;
    return orvalis::security_posture_handler(n, args);
  };
  const orvalis::CommandReply reply = orvalis::answer_bridge_message(*text, {"main", permissions, kOrigins}, handler);
  const std::string too_large =
      "bridge message too large: " + std::to_string(size) + " bytes (limit " + std::to_string(kLimit) + ")";
  if (size > kLimit) {
    check(!reply.ok() && orvalis::reply_text(reply) == too_large && calls == 0);
    return;
  }
  // At or below the limit the message is read as any other: a name that is
  // valid UTF-8 reaches the handler once, unless it names a framework
  // command, which the permission table answers.
  check(orvalis::reply_text(reply) != too_large);
  check(calls == (orvalis::is_valid_utf8(name) && !name.starts_with("plugin:") ? 1 : 0));
  check(reply.ok() == (name == kPosture));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);

  if (size >= 3 && data[0] == kSizeMark) {
    const std::size_t offset = (static_cast<std::size_t>(data[1]) << 8 | data[2]) % 1024;
    check_size_limit(input.substr(3), kLimit - 512 + offset);
    return 0;
  }

  if (size >= 2 && data[0] == kFieldMark) {
    const Fields fields = split_fields(input.substr(2), data[1]);
    std::string text = "{\"cmd\":" + orvalis::json_quote(fields.cmd) + ",\"url\":" + orvalis::json_quote(fields.url) +
                       ",\"origin\":" + orvalis::json_quote(fields.origin) +
                       ",\"args\":" + orvalis::json_quote(fields.args) + "}";
    const auto message = orvalis::decode_bridge_message(text);
    const bool text_ok = orvalis::is_valid_utf8(text);
    check(message.ok() == text_ok);
    if (!message) return 0;
    check(message->command == fields.cmd && message->frame_url == fields.url && message->frame_origin == fields.origin);
    check(message->args_json == orvalis::json_quote(fields.args));
    check_dispatch(*message);
    return 0;
  }

  const auto message = orvalis::decode_bridge_message(input);
  if (!message) {
    check(!message.error().message.empty());
    return 0;
  }
  check_dispatch(*message);
  return 0;
}
