#pragma once

namespace orvalis::gtk3 {

// GTK 3 binds Ctrl+. and Ctrl+; in its text widgets to "insert-emoji", and
// the engine reads its editing keys from a GtkTextView of its own: those
// keys open an emoji chooser over the page, whose recent emoji GTK stores in
// the desktop's settings. The bindings are taken off GtkTextView and
// GtkEntry, so the keys reach the page as ordinary keys. Call after GTK is
// initialised.
void block_emoji_chooser();

}  // namespace orvalis::gtk3
