#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include "core/bridge_reply.h"
#include "core/bridge_scripts.h"
#include "core/command_dispatch.h"
#include "core/permission_table.h"
#include "support.h"

namespace orvalis {
namespace {

std::optional<CommandReply> answers_ping(std::string_view name, std::string_view) {
  if (name != "ping") return std::nullopt;
  return CommandReply{std::string(R"({"b":1,"a":2})")};
}

std::string call(std::string_view cmd) {
  return R"({"cmd":")" + std::string(cmd) + R"(","url":"orvalis://localhost/","origin":"orvalis://localhost"})";
}

// Success crosses as the JSON text itself; failure as the error text in a
// JSON string, so that a NUL in it reaches the relay whole.
TEST(RelayReply, SuccessIsTheBodyFailureIsTheQuotedErrorText) {
  const PermissionTable permissions = test::permission_table();
  struct Case {
    std::string text;
    bool ok;
    std::string sent;
  } cases[] = {
      {call("ping"), true, R"({"b":1,"a":2})"},
      {call("nope"), false, R"("Command nope not found")"},
      {call("x\\u0000y"), false, R"("Command x\u0000y not found")"},
      {call("say \\\"hi\\\""), false, R"("Command say \"hi\" not found")"},
      {"[]", false, R"("invalid bridge message: expected an object at offset 0")"},
  };
  for (const Case& c : cases) {
    const RelayReply reply = answer_relay_text(c.text, {"main", permissions, test::kShippedOrigins}, answers_ping);
    EXPECT_EQ(reply.ok, c.ok) << c.text;
    EXPECT_EQ(reply.text, c.sent) << c.text;
  }
}

TEST(RelayReply, AMessageThatIsNoStringIsRefusedWithItsReason) {
  const RelayReply reply = answer_relay_non_text();
  EXPECT_FALSE(reply.ok);
  EXPECT_EQ(reply.text, R"("invalid bridge message: not a string")");
}

// The relay posts to the handler the backend registers under this name, in
// the world the backend creates under this one.
TEST(BridgeScripts, TheRelayPostsToTheNamedHandlerAndThePageDefinesInvoke) {
  EXPECT_STREQ(kBridgeHandler, "orvalis");
  EXPECT_STREQ(kBridgeWorld, "orvalis-bridge");
  EXPECT_NE(std::string_view(kRelayScript).find("window.webkit.messageHandlers.orvalis.postMessage"),
            std::string_view::npos);
  EXPECT_NE(std::string_view(kPageBridgeScript).find("\"__orvalis__\""), std::string_view::npos);
}

// What the engine injects is the script as kept in the sources, every byte
// of it: nothing added, cut or re-encoded on the way into the executable.
TEST(BridgeScripts, EachIsItsScriptFileByteForByte) {
  const struct {
    const char* file;
    std::string_view embedded;
  } cases[] = {
      {"page_bridge.js", kPageBridgeScript},
      {"bridge_relay.js", kRelayScript},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    std::ifstream in(std::string(ORVALIS_BRIDGE_SCRIPT_DIR) + "/" + c.file, std::ios::binary);
    ASSERT_TRUE(in) << "cannot read the script";
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_FALSE(text.empty());
    EXPECT_EQ(c.embedded, text);
  }
}

// The relay refuses a message over the limit before posting it; its limit
// is the native one, so both refuse the same messages with the same text.
TEST(BridgeScripts, TheRelayRefusesOverTheNativeLimit) {
  const std::string limit = "const LIMIT = " + std::to_string(kBridgeMessageLimit) + ";";
  EXPECT_NE(std::string_view(kRelayScript).find(limit), std::string_view::npos) << limit;
  EXPECT_NE(std::string_view(kRelayScript)
                .find(R"js("bridge message too large: " + size + " bytes (limit " + LIMIT + ")")js"),
            std::string_view::npos);
}

}  // namespace
}  // namespace orvalis
