#include "environment.h"

#include <gtk/gtk.h>

#include <string_view>

namespace orvalis::gtk {
namespace {

struct UnsafeVariable {
  const char* name;
  bool needed_by_automation;  // kept in test builds
};

// Found in the strings of libwebkit2gtk-4.1, libjavascriptcoregtk-4.1 and
// libgtk-3 (Debian 12, WebKitGTK 2.50); docs/SECURITY.md gives the reason
// for each.
constexpr UnsafeVariable kUnsafeVariables[] = {
    {"WEBKIT_DISABLE_SANDBOX_THIS_IS_DANGEROUS", false},
    {"WEBKIT_ENABLE_DEBUG_PERMISSIONS_IN_SANDBOX", false},
    {"WEBKIT_INJECTED_BUNDLE_PATH", false},
    {"WEBKIT_INSPECTOR_SERVER", true},
    {"WEBKIT_INSPECTOR_HTTP_SERVER", true},
    {"GTK_DEBUG", false},
    {"GTK_INSPECTOR_DISPLAY", false},
    {"GTK_MODULES", false},
    {"GTK3_MODULES", false},
};

// JavaScriptCore takes every JSC_<option> from the environment as an
// engine option, some of which hand page script debugging powers
// (JSC_useDollarVM) or switch off its hardening.
constexpr std::string_view kEngineOptionPrefix = "JSC_";

constexpr bool kAutomation =
#ifdef ORVALIS_AUTOMATION
    true;
#else
    false;
#endif

void remove_engine_options() {
  gchar** names = g_listenv();
  for (gchar** name = names; *name; ++name) {
    if (std::string_view(*name).starts_with(kEngineOptionPrefix)) g_unsetenv(*name);
  }
  g_strfreev(names);
}

bool has_render_node() {
  GDir* dir = g_dir_open("/dev/dri", 0, nullptr);
  if (!dir) return false;
  bool found = false;
  while (const gchar* name = g_dir_read_name(dir)) {
    if (g_str_has_prefix(name, "renderD")) {
      found = true;
      break;
    }
  }
  g_dir_close(dir);
  return found;
}

}  // namespace

void remove_unsafe_variables() {
  for (const UnsafeVariable& variable : kUnsafeVariables) {
    if (!(kAutomation && variable.needed_by_automation)) g_unsetenv(variable.name);
  }
  remove_engine_options();
}

void block_interactive_inspector() {
  // The bindings GtkWindow installs for its "enable-debugging" signal.
  auto* window_class = static_cast<GtkWindowClass*>(g_type_class_ref(GTK_TYPE_WINDOW));
  GtkBindingSet* bindings = gtk_binding_set_by_class(window_class);
  const auto modifiers = static_cast<GdkModifierType>(GDK_CONTROL_MASK | GDK_SHIFT_MASK);
  for (guint key : {GDK_KEY_I, GDK_KEY_D}) gtk_binding_entry_remove(bindings, key, modifiers);
  g_type_class_unref(window_class);
}

void prefer_cpu_painting_without_gpu() {
  if (!has_render_node()) g_setenv("WEBKIT_SKIA_ENABLE_CPU_RENDERING", "1", FALSE);
}

}  // namespace orvalis::gtk
