/*
 * Stops a fixed list of key combinations at the window. A key controller in the capture phase,
 * which runs from the window down to the focused widget, compares each press with kKeptKeys; TRUE
 * ends a match there, FALSE lets the key travel on.
 */
#include "window_keys.h"

#include <array>

namespace orvalis::gtk4 {
namespace {

struct KeptKey {
  guint key;
  GdkModifierType modifiers;
};

constexpr auto kControlShift = static_cast<GdkModifierType>(GDK_CONTROL_MASK | GDK_SHIFT_MASK);

constexpr std::array kKeptKeys = {
    KeptKey{GDK_KEY_period, GDK_CONTROL_MASK},
    KeptKey{GDK_KEY_semicolon, GDK_CONTROL_MASK},
    KeptKey{GDK_KEY_I, kControlShift},
    KeptKey{GDK_KEY_D, kControlShift},
};

gboolean on_key_pressed(GtkEventControllerKey*, guint key, guint, GdkModifierType state, gpointer) {
  // Drops lock states, so Ctrl+. still matches with Caps Lock on.
  const auto modifiers = static_cast<GdkModifierType>(state & gtk_accelerator_get_default_mod_mask());
  const guint upper = gdk_keyval_to_upper(key);
  for (const KeptKey& kept : kKeptKeys) {
    // Letters match in either case, but modifiers must be equal: Ctrl+Alt+Shift+D passes through.
    if (upper == gdk_keyval_to_upper(kept.key) && modifiers == kept.modifiers) return TRUE;
  }
  return FALSE;
}

}  // namespace

void keep_keys_from_toolkit(GtkWindow* window) {
  GtkEventController* keys = gtk_event_controller_key_new();
  gtk_event_controller_set_propagation_phase(keys, GTK_PHASE_CAPTURE);
  g_signal_connect(keys, "key-pressed", G_CALLBACK(on_key_pressed), nullptr);
  gtk_widget_add_controller(GTK_WIDGET(window), keys);  // takes it
}

}  // namespace orvalis::gtk4
