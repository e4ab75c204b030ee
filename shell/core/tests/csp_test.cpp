#include <gtest/gtest.h>

#include <vector>

#include "core/csp.h"
#include "support.h"

namespace orvalis {
namespace {

TEST(CspHeader, AddsSelfAndScriptHashesToScriptSrc) {
  const std::string configured(test::page_config().csp);
  struct Case {
    const char* name;
    std::string policy;
    std::vector<std::string_view> hashes;
    std::string expected;
  } cases[] = {
      {"the configured policy",
       configured,
       {"'sha256-h'"},
       "default-src 'self'; img-src 'self' data:; style-src 'self' 'unsafe-inline'; script-src 'self' 'sha256-h'"},
      {"no script-src: created last",
       "default-src 'self'; img-src data:",
       {"'sha256-h'"},
       "default-src 'self'; img-src data:; script-src 'self' 'sha256-h'"},
      {"'self' already there, not repeated",
       "script-src https: 'self'",
       {"'sha256-h'"},
       "script-src https: 'self' 'sha256-h'"},
      {"'self' missing", "script-src https:", {"'sha256-h'"}, "script-src https: 'self' 'sha256-h'"},
      {"several hashes in order",
       "script-src 'self'",
       {"'sha256-a'", "'sha256-b'"},
       "script-src 'self' 'sha256-a' 'sha256-b'"},
      {"no hashes: left as configured", configured, {}, configured},
      {"no hashes, no script-src: nothing created", "default-src 'self'", {}, "default-src 'self'"},
      {"spacing normalised, empty directives dropped",
       "  default-src   'self' ;;script-src 'none';  ",
       {"'h'"},
       "default-src 'self'; script-src 'none' 'self' 'h'"},
      {"empty policy", "", {"'h'"}, "script-src 'self' 'h'"},
  };
  for (const Case& c : cases) EXPECT_EQ(build_csp_header(c.policy, c.hashes), c.expected) << c.name;
}

}  // namespace
}  // namespace orvalis
