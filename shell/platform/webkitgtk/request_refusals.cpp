#include "request_refusals.h"

namespace orvalis::webkitgtk {
namespace {

gboolean on_permission_request(WebKitWebView*, WebKitPermissionRequest* request, gpointer) {
  webkit_permission_request_deny(request);
  return TRUE;
}

// Cancelled, not left to the default handler: that one shows a dialog
// offering to remember the password.
gboolean on_authenticate(WebKitWebView*, WebKitAuthenticationRequest* request, gpointer) {
  webkit_authentication_request_cancel(request);
  return TRUE;
}

// Handled means no print dialog: nothing is printed.
gboolean on_print(WebKitWebView*, WebKitPrintOperation*, gpointer) { return TRUE; }

// Only the page asks here (element.requestFullscreen); the menu's Toggle
// Full Screen sets the window's state directly and never passes this way.
gboolean on_enter_fullscreen(WebKitWebView*, gpointer) { return TRUE; }

gboolean on_run_file_chooser(WebKitWebView*, WebKitFileChooserRequest* request, gpointer) {
  webkit_file_chooser_request_cancel(request);
  return TRUE;
}

}  // namespace

void refuse_page_requests(WebKitWebView* view) {
  g_signal_connect(view, "permission-request", G_CALLBACK(on_permission_request), nullptr);
  g_signal_connect(view, "authenticate", G_CALLBACK(on_authenticate), nullptr);
  g_signal_connect(view, "print", G_CALLBACK(on_print), nullptr);
  g_signal_connect(view, "enter-fullscreen", G_CALLBACK(on_enter_fullscreen), nullptr);
  g_signal_connect(view, "run-file-chooser", G_CALLBACK(on_run_file_chooser), nullptr);
}

}  // namespace orvalis::webkitgtk
