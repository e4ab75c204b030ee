#include "bridge.h"

#include <string>
#include <string_view>

#include "bridge_scripts.h"
#include "core/command_dispatch.h"
#include "core/json_text.h"

namespace orvalis::gtk {
namespace {

std::string value_text(JSCValue* value) {
  gchar* text = jsc_value_to_string(value);
  std::string result = text ? text : "";
  g_free(text);
  return result;
}

CommandReply answer_message(const Shell& shell, JSCValue* value) {
  if (!jsc_value_is_string(value)) return {.ok = false, .body = "invalid bridge message: not a string"};
  return answer_bridge_message(value_text(value), shell.main_window().label, shell.context.permissions,
                               shell.handler);
}

gboolean on_message(WebKitUserContentManager*, JSCValue* value, WebKitScriptMessageReply* reply, gpointer user_data) {
  const Shell& shell = *static_cast<const Shell*>(user_data);
  const CommandReply answer = answer_message(shell, value);
  if (answer.ok) {
    // Sent as JSON text: an object would reach the page with its keys
    // reordered.
    JSCValue* text = jsc_value_new_string(jsc_value_get_context(value), answer.body.c_str());
    webkit_script_message_reply_return_value(reply, text);
    g_object_unref(text);
  } else {
    // The error text crosses to the relay as a C string, which would end at
    // the first NUL of a name such as "x\u0000y"; quoted, it arrives whole
    // and the relay parses it back.
    webkit_script_message_reply_return_error_message(reply, json_quote(answer.body).c_str());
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

}  // namespace orvalis::gtk
