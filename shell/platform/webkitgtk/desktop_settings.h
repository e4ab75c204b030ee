#pragma once

#include "core/environment_rule.h"

namespace orvalis::webkitgtk {

// How a toolkit opens its display: gtk_init_check, in the toolkit's own
// form. True when a display was opened.
using OpenDisplay = bool (*)();

// Runs `open_display` with the desktop's settings reaching the app.
// GSettings is kept in memory (GSETTINGS_BACKEND=memory, the environment
// rule), and GTK 3 and GTK 4 on Wayland read the font, text size, theme and
// cursor from GSettings unless told to read the desktop's settings portal.
// When a portal on the session bus answers the text size
// (settings_portal_required_setting), the core's settings_portal_switch for
// `toolkit` is set while the display opens and put back as the environment
// held it afterwards; GTK then follows the portal's changes for the whole
// run. Otherwise GTK reads the defaults and prints nothing about it. Call
// after apply_environment_rule; answers what `open_display` answered.
bool open_display_with_desktop_settings(Toolkit toolkit, OpenDisplay open_display);

}  // namespace orvalis::webkitgtk
