/*
 * Checks the posture command at three levels: the JSON text, the handler that returns it, and the
 * core's dispatcher with that handler plugged in. All three are held against the same literal, so
 * a change in a key, a value or the field order shows up in each of them.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "app/commands.h"
#include "app/config.h"
#include "app/permissions.h"
#include "app/security_posture.h"
#include "core/command_dispatch.h"

namespace orvalis {
namespace {

// Two adjacent raw strings that the compiler joins; the comma ending the first one belongs to the
// JSON.
constexpr std::string_view kPosture =
    R"({"offline_by_default":true,"stores_brokerage_credentials":false,"executes_live_trades":false,)"
    R"("uses_cloud_database":false,"telemetry_enabled":false})";

TEST(SecurityPosture, ReplyIsTheFixed147ByteObject) {
  EXPECT_EQ(to_json(SecurityPosture{}), kPosture);
  EXPECT_EQ(to_json(SecurityPosture{}).size(), 147u);
}

TEST(SecurityPostureHandler, TakesOnlyTheExactNameAndIgnoresArguments) {
  for (std::string_view args : {"null", "{}", R"({"anything":[1,2,{"x":null}]})"}) {
    // The arguments vary from null to nested JSON while the expected reply stays the same, which
    // shows that they have no influence.
    const std::optional<CommandReply> reply = security_posture_handler("local_security_posture", args);
    ASSERT_TRUE(reply);
    EXPECT_TRUE(reply->ok());
    EXPECT_EQ(reply_text(*reply), kPosture);
  }
  // Near misses: other case, a space at either end, a shortened name, an empty one and a prefixed
  // one. The entry with length 23 is the 22-character name plus a NUL byte; the explicit length
  // keeps that byte in the view, where a plain literal would end before it.
  const std::string_view other_names[] = {"Local_Security_Posture",         "local_security_posture ",
                                          " local_security_posture",        "local_security",
                                          {"local_security_posture\0", 23}, "",
                                          "plugin:local_security_posture"};
  for (std::string_view name : other_names) {
    // Not taken: no reply at all, so the dispatcher answers "not found".
    EXPECT_FALSE(security_posture_handler(name, "null")) << name;
  }
}

// The app's own handler behind the core's dispatcher, as the bridge calls it.
TEST(DispatchCommand, TheAppsHandlerAnswersItsCommandRepeatedlyAlike) {
  const PermissionTable permissions = make_permission_table();
  const BridgeMessage message{"local_security_posture", "orvalis://localhost/index.html", "orvalis://localhost",
                              "null"};
  // Ten rounds with the same message show that no state carries over from one call to the next.
  for (int i = 0; i < 10; ++i) {
    const CommandReply reply =
        dispatch_command(message, {"main", permissions, make_app_config().origins}, security_posture_handler);
    EXPECT_TRUE(reply.ok());
    EXPECT_EQ(reply_text(reply), kPosture);
  }
}

}  // namespace
}  // namespace orvalis
