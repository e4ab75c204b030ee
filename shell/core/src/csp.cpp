/*
 * Builds the value of a Content-Security-Policy header from a policy text and the hashes of
 * scripts to admit. The text is split at ";" into directives and at white space into words,
 * script-src is extended when there are hashes, and the directives are joined again in their
 * order. Until that join copies them, the pieces are views into the caller's strings.
 */
#include "core/csp.h"

#include <algorithm>
#include <vector>

namespace orvalis {
namespace {

struct Directive {
  std::string_view name;
  std::vector<std::string_view> sources;
};

constexpr std::string_view kSpace = " \t\n\r\f";

std::vector<std::string_view> words(std::string_view text) {
  std::vector<std::string_view> out;
  while (true) {
    const auto start = text.find_first_not_of(kSpace);
    if (start == std::string_view::npos) return out;
    text.remove_prefix(start);
    // The last word may have no space after it; min turns npos into the length of the rest, which
    // keeps remove_prefix in range.
    const auto end = std::min(text.find_first_of(kSpace), text.size());
    out.push_back(text.substr(0, end));
    text.remove_prefix(end);
  }
}

// Empty directives (a trailing ";", ";;") carry nothing and are dropped.
std::vector<Directive> parse_policy(std::string_view policy) {
  std::vector<Directive> directives;
  while (true) {
    const auto semicolon = policy.find(';');
    const std::vector<std::string_view> parts = words(policy.substr(0, semicolon));
    if (!parts.empty()) directives.push_back({parts.front(), {parts.begin() + 1, parts.end()}});
    if (semicolon == std::string_view::npos) return directives;
    policy.remove_prefix(semicolon + 1);
  }
}

// An unknown name is appended. The reference lasts until `directives` grows again.
Directive& directive_named(std::vector<Directive>& directives, std::string_view name) {
  const auto found =
      std::find_if(directives.begin(), directives.end(), [name](const Directive& d) { return d.name == name; });
  if (found != directives.end()) return *found;
  return directives.emplace_back(Directive{name, {}});
}

}  // namespace

std::string build_csp_header(std::string_view policy, std::span<const std::string_view> script_hashes) {
  std::vector<Directive> directives = parse_policy(policy);
  if (!script_hashes.empty()) {
    Directive& script_src = directive_named(directives, "script-src");
    // Once present, script-src replaces default-src for scripts, so 'self' is added to keep the
    // page's own script files loading.
    if (std::find(script_src.sources.begin(), script_src.sources.end(), "'self'") == script_src.sources.end()) {
      script_src.sources.push_back("'self'");
    }
    // The hashes go in as they are, so each must already carry its quotes.
    script_src.sources.insert(script_src.sources.end(), script_hashes.begin(), script_hashes.end());
  }

  std::string header;
  for (const Directive& directive : directives) {
    if (!header.empty()) header += "; ";
    header += directive.name;
    for (std::string_view source : directive.sources) {
      header += ' ';
      header += source;
    }
  }
  return header;
}

}  // namespace orvalis
