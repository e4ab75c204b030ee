// orvalis-page-answer URL: what the shell answers the web view for URL, as
// the page tests' HTTP server relays it, so the headers those tests check
// are the shell's own. Writes the status, the content type and, when there
// is one, the policy header, one per line, then an empty line and the body
// bytes exactly as answered.
#include <cstdio>
#include <iostream>

#include "app/config.h"
#include "core/asset_bundle.h"
#include "core/page_request.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: orvalis-page-answer URL\n";
    return 2;
  }
  const orvalis::PageAnswer answer =
      orvalis::answer_page_request(orvalis::embedded_asset_bundle(), orvalis::make_app_config(), argv[1]);
  std::cout << "status " << answer.status << '\n' << "content-type " << answer.content_type << '\n';
  if (answer.csp) std::cout << "content-security-policy " << *answer.csp << '\n';
  std::cout << '\n';
  std::cout.write(reinterpret_cast<const char*>(answer.body.data()), static_cast<std::streamsize>(answer.body.size()));
  std::cout.flush();
  return std::cout ? 0 : 1;
}
