#include "navigation_policy.h"

#include "core/navigation_rule.h"

namespace orvalis::webkitgtk {
namespace {

const char* requested_uri(WebKitPolicyDecision* decision, WebKitPolicyDecisionType type) {
  WebKitURIRequest* request = nullptr;
  if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE) {
    request = webkit_response_policy_decision_get_request(WEBKIT_RESPONSE_POLICY_DECISION(decision));
  } else {
    WebKitNavigationAction* action =
        webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
    request = webkit_navigation_action_get_request(action);
  }
  return request ? webkit_uri_request_get_uri(request) : nullptr;
}

// Navigations and responses (a redirect ends on another address than it
// started) are held to the same rule. An allowed one is left to the
// engine's own decision, which tells a download from a document.
gboolean on_decide_policy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                          gpointer user_data) {
  const Shell& shell = *static_cast<const Shell*>(user_data);
  if (type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION) {
    webkit_policy_decision_ignore(decision);
    return TRUE;
  }
  const char* uri = requested_uri(decision, type);
  if (uri && may_show_in_window(uri, shell.context.config.origins)) return FALSE;
  webkit_policy_decision_ignore(decision);
  return TRUE;
}

// The engine asks for a view to show a new window in: there is none.
GtkWidget* on_create(WebKitWebView*, WebKitNavigationAction*, gpointer) { return nullptr; }

}  // namespace

void keep_to_own_pages(WebKitWebView* view, Shell& shell) {
  g_signal_connect(view, "decide-policy", G_CALLBACK(on_decide_policy), &shell);
  g_signal_connect(view, "create", G_CALLBACK(on_create), nullptr);
}

}  // namespace orvalis::webkitgtk
