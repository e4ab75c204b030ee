#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/command_dispatch.h"
#include "core/json_text.h"
#include "support.h"

namespace orvalis {
namespace {

constexpr std::string_view kPosture =
    R"({"offline_by_default":true,"stores_brokerage_credentials":false,"executes_live_trades":false,)"
    R"("uses_cloud_database":false,"telemetry_enabled":false})";

// The application's command as the dispatcher meets it: a handler that
// takes exactly this name. The app's own handler is tested with the app
// (app/tests/commands_test.cpp), which also routes it through the
// dispatcher.
std::optional<CommandReply> security_posture_handler(std::string_view name, std::string_view /*args_json*/) {
  if (name != "local_security_posture") return std::nullopt;
  return CommandReply{std::string(kPosture)};
}

struct Call {
  std::string name;
  std::string url = "orvalis://localhost/index.html";
  std::string origin = "orvalis://localhost";
  std::string window = "main";
};

TEST(DispatchCommand, RoutesByNameOriginAndPermission) {
  struct Case {
    Call call;
    bool ok;
    std::string body;  // the error text, or the reply on success
    int handler_calls;
  } cases[] = {
      {{"local_security_posture"}, true, std::string(kPosture), 1},
      {{"local_security_posture", "orvalis://localhost"}, true, std::string(kPosture), 1},
      {{"local_security_posture", "orvalis://localhost/?tab=1"}, true, std::string(kPosture), 1},
      {{"local_security_posture", "orvalis://localhost#top"}, true, std::string(kPosture), 1},
      {{"local_security_posture", "orvalis://localhost/index.html", "orvalis://localhost", "other"},
       true,
       std::string(kPosture),
       1},
      {{"Local_Security_Posture"}, false, "Command Local_Security_Posture not found", 1},
      {{"local_security_posture "}, false, "Command local_security_posture  not found", 1},
      {{"local_security"}, false, "Command local_security not found", 1},
      {{""}, false, "Command  not found", 1},
      {{"plugin:window|inner_size"}, false, "Command plugin:window|inner_size not found", 0},
      {{"plugin:event|emit"}, false, "Command plugin:event|emit not found", 0},
      {{"plugin:window|inner_size", "orvalis://localhost/", "orvalis://localhost", "other"},
       false,
       "Command plugin:window|inner_size not allowed by ACL",
       0},
      {{"plugin:fs|read_file"}, false, "Command plugin:fs|read_file not allowed by ACL", 0},
      {{"plugin:local_security_posture"}, false, "Command plugin:local_security_posture not allowed by ACL", 0},
      {{"plugin:window|inner_size", "data:text/html,x", "null"},
       false,
       "Command plugin:window|inner_size not allowed by ACL",
       0},
      {{"local_security_posture", "data:text/html,<script>x</script>", "null"},
       false,
       "Command local_security_posture not allowed by ACL",
       0},
      {{"local_security_posture", "about:srcdoc", "orvalis://localhost"},
       false,
       "Command local_security_posture not allowed by ACL",
       0},
      {{"local_security_posture", "about:blank", "orvalis://localhost"},
       false,
       "Command local_security_posture not allowed by ACL",
       0},
      {{"local_security_posture", "https://example.com/", "https://example.com"},
       false,
       "Command local_security_posture not allowed by ACL",
       0},
      {{"local_security_posture", "orvalis://localhost.evil/", "orvalis://localhost.evil"},
       false,
       "Command local_security_posture not allowed by ACL",
       0},
      {{"local_security_posture", "orvalis://localhost.evil/", "orvalis://localhost"},
       false,
       "Command local_security_posture not allowed by ACL",
       0},
      {{"local_security_posture", "orvalis://localhost/", "orvalis://localhost.evil"},
       false,
       "Command local_security_posture not allowed by ACL",
       0},
      {{"local_security_posture", "orvalis://localhost:1420/", "orvalis://localhost:1420"},
       false,
       "Command local_security_posture not allowed by ACL",
       0},
      {{"local_security", "", ""}, false, "Command local_security not allowed by ACL", 0},
  };

  const PermissionTable permissions = test::permission_table();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.call.name + " from " + c.call.url + " (" + c.call.origin + ") in " + c.call.window);
    int calls = 0;
    const CommandHandler handler = [&calls](std::string_view name, std::string_view args) {
      ++calls;
      return security_posture_handler(name, args);
    };
    const BridgeMessage message{c.call.name, c.call.url, c.call.origin, R"({"ignored":true})"};
    const CommandReply reply = dispatch_command(message, {c.call.window, permissions, test::kShippedOrigins}, handler);
    EXPECT_EQ(reply.ok(), c.ok);
    EXPECT_EQ(reply_text(reply), c.body);
    EXPECT_EQ(calls, c.handler_calls);
  }
}

TEST(DispatchCommand, RepeatedCallsGetIdenticalReplies) {
  const PermissionTable permissions = test::permission_table();
  const BridgeMessage message{"local_security_posture", "orvalis://localhost/index.html", "orvalis://localhost",
                              "null"};
  for (int i = 0; i < 10; ++i) {
    const CommandReply reply =
        dispatch_command(message, {"main", permissions, test::kShippedOrigins}, security_posture_handler);
    EXPECT_TRUE(reply.ok());
    EXPECT_EQ(reply_text(reply), kPosture);
  }
}

TEST(DecodeBridgeMessage, TakesTheFourFieldsAndKeepsArgsAsText) {
  struct Case {
    std::string json;
    BridgeMessage expected;
  } cases[] = {
      {R"({"cmd":"local_security_posture","url":"orvalis://localhost/","origin":"orvalis://localhost"})",
       {"local_security_posture", "orvalis://localhost/", "orvalis://localhost", "null"}},
      {" \t\r\n{ \"args\" : {\"a\": [1, 2.5e-3, -0, true, null, \"\\\"\"]} , "
       "\"origin\":\"o\",\"url\":\"u\",\"cmd\":\"c\" } \n",
       {"c", "u", "o", R"({"a": [1, 2.5e-3, -0, true, null, "\""]})"}},
      {R"({"cmd":"local\u005Fsecurity_posture","url":"a\/b\\c","origin":"\b\f\n\r\t","args":"x"})",
       {"local_security_posture", "a/b\\c", "\b\f\n\r\t", R"("x")"}},
      {R"({"cmd":"\ud83d\ude00\u00e9\u20ac","url":"","origin":"","args":[]})",
       {"\xF0\x9F\x98\x80\xC3\xA9\xE2\x82\xAC", "", "", "[]"}},
      {R"({"cmd":"caf)"
       "\xC3\xA9"
       R"(","url":"","origin":"","args":0})",
       {"caf\xC3\xA9", "", "", "0"}},
      {R"({"cmd":"a\u0000b","url":"","origin":"","args":null})", {std::string("a\0b", 3), "", "", "null"}},
      {R"({"cmd":"c","url":"","origin":"","args":)" + std::string(63, '[') + std::string(63, ']') + "}",
       {"c", "", "", std::string(63, '[') + std::string(63, ']')}},
  };
  for (const Case& c : cases) {
    const auto message = decode_bridge_message(c.json);
    ASSERT_TRUE(message) << c.json << ": " << message.error().message;
    EXPECT_EQ(message->command, c.expected.command) << c.json;
    EXPECT_EQ(message->frame_url, c.expected.frame_url) << c.json;
    EXPECT_EQ(message->frame_origin, c.expected.frame_origin) << c.json;
    EXPECT_EQ(message->args_json, c.expected.args_json) << c.json;
  }
}

TEST(DecodeBridgeMessage, RefusesAnythingElse) {
  const std::string head = R"({"cmd":"c","url":"u","origin":"o")";
  const std::string cases[] = {
      "",
      " ",
      "null",
      R"(["c","u","o"])",
      R"("{}")",
      "{",
      "{}",
      R"({"cmd":"c","url":"u"})",
      R"({"url":"u","origin":"o"})",
      R"({"cmd":1,"url":"u","origin":"o"})",
      R"({"cmd":null,"url":"u","origin":"o"})",
      R"({"cmd":"c","url":["u"],"origin":"o"})",
      head + R"(,"extra":1})",
      head + R"(,"cmd":"d"})",
      head + R"(,"args":1,"args":2})",
      R"({"cmd":"c","cmd":"c","url":"u","origin":"o"})",
      head + "} x",
      head + "}{}",
      head + ",}",
      head + "",
      R"({'cmd':'c','url':'u','origin':'o'})",
      R"({cmd:"c","url":"u","origin":"o"})",
      head + R"(,"args":01})",
      head + R"(,"args":1.})",
      head + R"(,"args":.5})",
      head + R"(,"args":-})",
      head + R"(,"args":1e})",
      head + R"(,"args":0x1})",
      head + R"(,"args":+1})",
      head + R"(,"args":NaN})",
      head + R"(,"args":tru})",
      head + R"(,"args":True})",
      head + R"(,"args":[1,]})",
      head + R"(,"args":[1 2]})",
      head + R"(,"args":{"a"}})",
      head + R"(,"args":{"a":1,}})",
      head + R"(,"args":{1:2}})",
      head + R"(,"args":/* no */null})",
      head + R"(,"args":"unterminated})",
      head + ",\"args\":\"raw\nnewline\"}",
      head + ",\"args\":\"tab\tinside\"}",
      head + R"(,"args":"\x41"})",
      head + R"(,"args":"\u12"})",
      head + R"(,"args":"\u12G4"})",
      head + R"(,"args":"\ud800"})",
      head + R"(,"args":"\udc00"})",
      head + R"(,"args":"\ud800\u0041"})",
      head + R"(,"args":"\ud800x"})",
      head + ",\"args\":\"\xFF\"}",
      head + ",\"args\":\"\xC0\xAF\"}",
      head + ",\"args\":\"\xED\xA0\x80\"}",
      head + ",\"args\":\"\xE2\x82\"}",
      head + R"(,"args":)" + std::string(64, '[') + std::string(64, ']') + "}",
      head + R"(,"args":)" + std::string(100000, '[') + "}",
      std::string(R"({"cmd":"c","url":"u","origin":"o")") + '\0' + "}",
      "\xEF\xBB\xBF" + head + "}",  // byte-order mark
  };
  for (const std::string& json : cases) {
    const auto message = decode_bridge_message(json);
    EXPECT_FALSE(message) << json;
    if (!message) {
      EXPECT_FALSE(message.error().message.empty()) << json;
    }
  }
}

// A well-formed own-origin call whose text is exactly `size` bytes, padded
// inside its arguments.
std::string posture_call_of_size(std::size_t size) {
  const std::string head =
      R"({"cmd":"local_security_posture","url":"orvalis://localhost/index.html","origin":"orvalis://localhost",)"
      R"("args":{"pad":")";
  const std::string tail = R"("}})";
  return head + std::string(size - head.size() - tail.size(), 'a') + tail;
}

TEST(AnswerBridgeMessage, RefusesATextOverOneMebibyteUnreadAndAnswersUpToIt) {
  constexpr std::size_t kMiB = 1048576;
  const PermissionTable permissions = test::permission_table();
  struct Case {
    std::string text;
    bool ok;
    std::string body;
    int handler_calls;
  } cases[] = {
      {posture_call_of_size(kMiB - 1), true, std::string(kPosture), 1},
      {posture_call_of_size(kMiB), true, std::string(kPosture), 1},
      {posture_call_of_size(kMiB + 1), false, "bridge message too large: 1048577 bytes (limit 1048576)", 0},
      {posture_call_of_size(2 * kMiB), false, "bridge message too large: 2097152 bytes (limit 1048576)", 0},
      // Not JSON at all: the size decides before any parse could fail.
      {std::string(kMiB + 1, '['), false, "bridge message too large: 1048577 bytes (limit 1048576)", 0},
      {std::string(kMiB, '['), false, "invalid bridge message: ", 0},
  };
  for (const Case& c : cases) {
    int calls = 0;
    const CommandHandler handler = [&](std::string_view name, std::string_view args) {
      ++calls;
      return security_posture_handler(name, args);
    };
    const CommandReply reply = answer_bridge_message(c.text, {"main", permissions, test::kShippedOrigins}, handler);
    EXPECT_EQ(reply.ok(), c.ok) << c.text.size();
    if (c.body.ends_with(": ")) {
      EXPECT_TRUE(reply_text(reply).starts_with(c.body)) << reply_text(reply);
    } else {
      EXPECT_EQ(reply_text(reply), c.body) << c.text.size();
    }
    EXPECT_EQ(calls, c.handler_calls) << c.text.size();
  }
  // The limit is on the text, not on the call: a refused message leaves the
  // next one to be answered as usual.
  EXPECT_EQ(reply_text(answer_bridge_message(posture_call_of_size(200), {"main", permissions, test::kShippedOrigins},
                                             security_posture_handler)),
            kPosture);
}

// The dev server's page is the app's own only when the app's origins name
// it, as a development build's do; the shipped build's name no dev server
// and accept none. Look-alikes are refused in both.
TEST(IsOwnOrigin, DevServerPageOnlyWithADevOrigin) {
  struct Case {
    std::string_view url;
    std::string_view origin;
    bool own_in_dev_build;
  } cases[] = {
      {"http://127.0.0.1:1420/", "http://127.0.0.1:1420", true},
      {"http://127.0.0.1:1420", "http://127.0.0.1:1420", true},
      {"http://127.0.0.1:1420/screens/x.tsx?t=1", "http://127.0.0.1:1420", true},
      {"http://127.0.0.1:1420?x", "http://127.0.0.1:1420", true},
      {"http://127.0.0.1:14200/", "http://127.0.0.1:14200", false},
      {"http://127.0.0.1:1421/", "http://127.0.0.1:1421", false},
      {"http://127.0.0.1:142/", "http://127.0.0.1:142", false},
      {"http://127.0.0.1:1420.evil/", "http://127.0.0.1:1420.evil", false},
      {"http://127.0.0.1:1420.evil/", "http://127.0.0.1:1420", false},
      {"http://127.0.0.1:1420@evil/", "http://evil", false},
      {"http://localhost:1420/", "http://localhost:1420", false},
      {"https://127.0.0.1:1420/", "https://127.0.0.1:1420", false},
      {"http://127.0.0.1:1420/", "http://127.0.0.1:1421", false},
      {"http://127.0.0.1:1421/", "http://127.0.0.1:1420", false},
      {"http://127.0.0.1:1420/", "null", false},
      {"", "", false},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(is_own_origin(c.url, c.origin, test::kShippedOrigins)) << c.url << " (" << c.origin << ")";
    EXPECT_EQ(is_own_origin(c.url, c.origin, test::kDevOrigins), c.own_in_dev_build)
        << c.url << " (" << c.origin << ")";
  }
}

// What the dev server's page and a page of another port get from the
// dispatcher: the application command answers only the former, and only
// with a dev origin.
TEST(DispatchCommand, DevServerPageIsAnsweredOnlyWithADevOrigin) {
  const PermissionTable permissions = test::permission_table();
  for (const bool dev_build : {false, true}) {
    const BridgeScope scope{"main", permissions, dev_build ? test::kDevOrigins : test::kShippedOrigins};
    const BridgeMessage dev_page{"local_security_posture", "http://127.0.0.1:1420/", "http://127.0.0.1:1420", "null"};
    const CommandReply reply = dispatch_command(dev_page, scope, security_posture_handler);
    EXPECT_EQ(reply.ok(), dev_build);
    EXPECT_EQ(reply_text(reply),
              dev_build ? std::string(kPosture) : "Command local_security_posture not allowed by ACL");

    const BridgeMessage other_port{"local_security_posture", "http://127.0.0.1:1421/", "http://127.0.0.1:1421", "null"};
    const CommandReply refused = dispatch_command(other_port, scope, security_posture_handler);
    EXPECT_FALSE(refused.ok());
    EXPECT_EQ(reply_text(refused), "Command local_security_posture not allowed by ACL");
  }
}

}  // namespace
}  // namespace orvalis

TEST(JsonQuote, EscapesQuotesBackslashesAndControlCharactersOnly) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"", R"("")"},
      {"plain", R"("plain")"},
      {"a\"b\\c", R"("a\"b\\c")"},
      {std::string_view("x\0y", 3), R"("x\u0000y")"},
      {"\n\t\x1f", R"("\u000a\u0009\u001f")"},
      {"caf\xc3\xa9 /", "\"caf\xc3\xa9 /\""},
  };
  for (const auto& [text, quoted] : cases) EXPECT_EQ(orvalis::json_quote(text), quoted) << text;
}
