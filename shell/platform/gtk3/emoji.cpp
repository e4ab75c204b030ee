/*
 * Edits the binding sets shared by each widget class, so a single call covers all their instances.
 */
#include "emoji.h"

#include <gtk/gtk.h>

#include <initializer_list>

namespace orvalis::gtk3 {
namespace {

void remove_emoji_keys(GType type) {
  // Referencing the class initialises it, which installs the bindings to remove.
  gpointer widget_class = g_type_class_ref(type);
  GtkBindingSet* bindings = gtk_binding_set_by_class(widget_class);
  for (guint key : {GDK_KEY_period, GDK_KEY_semicolon}) gtk_binding_entry_remove(bindings, key, GDK_CONTROL_MASK);
  g_type_class_unref(widget_class);
}

}  // namespace

void block_emoji_chooser() {
  remove_emoji_keys(GTK_TYPE_TEXT_VIEW);
  remove_emoji_keys(GTK_TYPE_ENTRY);
}

}  // namespace orvalis::gtk3
