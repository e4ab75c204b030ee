/*
 * Answers the web view's requests for the page scheme out of the shell's assets.
 * register_page_scheme ties the scheme to answer_request, which gets status, type, headers and
 * body from answer_page_request and hands them to WebKit as one finished response. The Shell
 * travels along as plain user data with no destroy callback, so it has to outlive the requests of
 * the context.
 */
#include "scheme.h"

#include <libsoup/soup.h>

#include <string>

#include "core/origin.h"
#include "core/page_request.h"

namespace orvalis::webkitgtk {
namespace {

void answer_request(WebKitURISchemeRequest* request, gpointer user_data) {
  const Shell& shell = *static_cast<const Shell*>(user_data);
  const char* uri = webkit_uri_scheme_request_get_uri(request);
  PageAnswer answer = answer_page_request(*shell.context.assets, shell.context.config, uri ? uri : "");

  // g_bytes_new copies the body, so the stream stays readable after `answer` is gone; the stream
  // then keeps the bytes alive by its own reference.
  const gsize length = answer.body.size();
  GBytes* bytes = g_bytes_new(answer.body.data(), length);
  GInputStream* stream = g_memory_input_stream_new_from_bytes(bytes);
  g_bytes_unref(bytes);

  WebKitURISchemeResponse* response = webkit_uri_scheme_response_new(stream, static_cast<gint64>(length));
  g_object_unref(stream);
  const std::string reason(answer.reason);
  webkit_uri_scheme_response_set_status(response, static_cast<guint>(answer.status), reason.c_str());
  webkit_uri_scheme_response_set_content_type(response, answer.content_type.c_str());

  SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  // Appending keeps headers that share a name, where replacing would leave only the last.
  for (const ResponseHeader& header : response_headers(answer)) {
    const std::string name(header.name);
    const std::string value(header.value);
    soup_message_headers_append(headers, name.c_str(), value.c_str());
  }
  webkit_uri_scheme_response_set_http_headers(response, headers);  // takes ownership

  webkit_uri_scheme_request_finish_with_response(request, response);
  g_object_unref(response);
}

}  // namespace

void register_page_scheme(WebKitWebContext* web_context, Shell& shell) {
  const std::string scheme(scheme_of(shell.context.config.origins.page));
  webkit_web_context_register_uri_scheme(web_context, scheme.c_str(), answer_request, &shell, nullptr);
  WebKitSecurityManager* security = webkit_web_context_get_security_manager(web_context);
  webkit_security_manager_register_uri_scheme_as_secure(security, scheme.c_str());
  webkit_security_manager_register_uri_scheme_as_cors_enabled(security, scheme.c_str());
}

}  // namespace orvalis::webkitgtk
