/*
 * Settles the environment variables that GTK and WebKit will read, from the core's rule and from
 * what /dev/dri holds.
 */
#include "environment.h"

#include <glib.h>

#include <string>

#include "core/environment_rule.h"

namespace orvalis::webkitgtk {
namespace {

constexpr bool kAutomation =
#ifdef ORVALIS_AUTOMATION
    true;
#else
    false;
#endif

}  // namespace

bool has_render_node() {
  GDir* dir = g_dir_open("/dev/dri", 0, nullptr);
  if (!dir) return false;
  bool found = false;
  while (const gchar* name = g_dir_read_name(dir)) {
    // "renderD128" counts, "card0" does not.
    if (g_str_has_prefix(name, "renderD")) {
      found = true;
      break;
    }
  }
  g_dir_close(dir);
  return found;
}

void apply_environment_rule() {
  // The names are a copy, so unsetting variables inside the loop does not disturb the walk.
  gchar** names = g_listenv();
  for (gchar** name = names; *name; ++name) {
    if (decide_variable(*name, kAutomation).remove) g_unsetenv(*name);
  }
  g_strfreev(names);
  // Set after the removals, so a forced value stands even if its name was just removed.
  for (const ForcedVariable& variable : forced_variables()) {
    g_setenv(std::string(variable.name).c_str(), std::string(variable.value).c_str(), TRUE);
  }
}

void prefer_cpu_painting_without_gpu() {
  if (!has_render_node()) g_setenv("WEBKIT_SKIA_ENABLE_CPU_RENDERING", "1", FALSE);
}

}  // namespace orvalis::webkitgtk
