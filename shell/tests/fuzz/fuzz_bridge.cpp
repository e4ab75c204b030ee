// Whatever the relay's text, the handler is reached only by an application
// command from the shell's own origin, and only the exact name
// local_security_posture is answered with success.
//
//   fuzz_bridge -max_total_time=300 -dict=bridge.dict corpus/bridge
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/command_dispatch.h"
#include "core/security_posture.h"

namespace {

void check(bool property) {
  if (!property) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const orvalis::PermissionTable permissions = orvalis::make_permission_table();
  static const std::string posture = orvalis::to_json(orvalis::SecurityPosture{});

  std::string error;
  const auto message =
      orvalis::decode_bridge_message(std::string_view(reinterpret_cast<const char*>(data), size), &error);
  if (!message) {
    check(!error.empty());
    return 0;
  }

  const std::string& name = message->command;
  const bool own = orvalis::is_own_origin(message->frame_url, message->frame_origin);
  // Own origin means: exactly our origin, and the URL's scheme and host
  // (everything before the first "/", "?" or "#" after "://") are ours.
  const std::string& url = message->frame_url;
  const std::string url_origin = url.substr(0, url.find_first_of("/?#", std::string_view("orvalis://").size()));
  check(own == (message->frame_origin == "orvalis://localhost" && url_origin == "orvalis://localhost"));
  const bool framework = name.starts_with("plugin:");
  for (std::string_view window : {"main", "other"}) {
    int calls = 0;
    const orvalis::CommandHandler handler = [&](std::string_view n, std::string_view args, orvalis::CommandReply& r) {
      ++calls;
      check(n == name);
      return orvalis::security_posture_handler(n, args, r);
    };
    const orvalis::CommandReply reply = orvalis::dispatch_command(*message, window, permissions, handler);

    check(calls == (own && !framework ? 1 : 0));
    if (reply.ok) {
      check(own && name == "local_security_posture" && reply.body == posture);
    } else {
      const bool acl = reply.body == "Command " + name + " not allowed by ACL";
      const bool not_found = reply.body == "Command " + name + " not found";
      check(acl != not_found);
      if (!own) check(acl);
    }
  }
  return 0;
}
