/*
 * Removes key bindings from the set shared by the GtkWindow class, so windows created later lack
 * them too.
 */
#include "inspector_keys.h"

#include <gtk/gtk.h>

#include <initializer_list>

namespace orvalis::gtk3 {

void block_interactive_inspector() {
  // The bindings GtkWindow installs for its "enable-debugging" signal.
  auto* window_class = static_cast<GtkWindowClass*>(g_type_class_ref(GTK_TYPE_WINDOW));
  GtkBindingSet* bindings = gtk_binding_set_by_class(window_class);
  const auto modifiers = static_cast<GdkModifierType>(GDK_CONTROL_MASK | GDK_SHIFT_MASK);
  for (guint key : {GDK_KEY_I, GDK_KEY_D}) gtk_binding_entry_remove(bindings, key, modifiers);
  // Held until here so the class stays loaded during the removals.
  g_type_class_unref(window_class);
}

}  // namespace orvalis::gtk3
