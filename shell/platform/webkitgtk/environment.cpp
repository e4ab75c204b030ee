#include "environment.h"

#include <gtk/gtk.h>

#include <string>

#include "core/environment_rule.h"

namespace orvalis::gtk {
namespace {

constexpr bool kAutomation =
#ifdef ORVALIS_AUTOMATION
    true;
#else
    false;
#endif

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

void apply_environment_rule() {
  gchar** names = g_listenv();
  for (gchar** name = names; *name; ++name) {
    if (decide_variable(*name, kAutomation).remove) g_unsetenv(*name);
  }
  g_strfreev(names);
  for (const ForcedVariable& variable : forced_variables()) {
    g_setenv(std::string(variable.name).c_str(), std::string(variable.value).c_str(), TRUE);
  }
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
