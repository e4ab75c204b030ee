#include "bridge.h"

#include <string>
#include <string_view>

#include "core/bridge_reply.h"
#include "core/bridge_scripts.h"

namespace orvalis::webkitgtk {
namespace {

std::string value_text(JSCValue* value) {
  gchar* text = jsc_value_to_string(value);
  std::string result = text ? text : "";
  g_free(text);
  return result;
}

RelayReply answer_message(const Shell& shell, JSCValue* value) {
  if (!jsc_value_is_string(value)) return answer_relay_non_text();
  const BridgeScope scope{shell.main_window().label, shell.context.permissions, shell.context.config.origins};
  return answer_relay_text(value_text(value), scope, shell.handler);
}

// The reply's form (JSON text, or the error as a JSON string) is the
// core's; here it only crosses into the engine.
gboolean on_message(WebKitUserContentManager*, JSCValue* value, WebKitScriptMessageReply* reply, gpointer user_data) {
  const Shell& shell = *static_cast<const Shell*>(user_data);
  const RelayReply answer = answer_message(shell, value);
  if (answer.ok) {
    JSCValue* text = jsc_value_new_string(jsc_value_get_context(value), answer.text.c_str());
    webkit_script_message_reply_return_value(reply, text);
    g_object_unref(text);
  } else {
    webkit_script_message_reply_return_error_message(reply, answer.text.c_str());
  }
  return TRUE;
}

void add_script(WebKitUserContentManager* content, WebKitUserScript* script) {
  webkit_user_content_manager_add_script(content, script);
  webkit_user_script_unref(script);
}

}  // namespace

void install_bridge(WebKitUserContentManager* content, Shell& shell) {
  // The handler lives only in the relay's world: registered in the page's
  // world it would be callable from every frame, and its messages carry no
  // frame or origin.
  webkit_user_content_manager_register_script_message_handler_with_reply(content, kBridgeHandler, kBridgeWorld);
  const std::string signal = std::string("script-message-with-reply-received::") + kBridgeHandler;
  g_signal_connect(content, signal.c_str(), G_CALLBACK(on_message), &shell);

  add_script(content, webkit_user_script_new_for_world(kRelayScript, WEBKIT_USER_CONTENT_INJECT_ALL_FRAMES,
                                                       WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, kBridgeWorld,
                                                       nullptr, nullptr));
  add_script(content, webkit_user_script_new(kPageBridgeScript, WEBKIT_USER_CONTENT_INJECT_ALL_FRAMES,
                                             WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr));
}

}  // namespace orvalis::webkitgtk
