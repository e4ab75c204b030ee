#pragma once

namespace orvalis::gtk3 {

// Initialises GTK and opens its display (gtk_init_check) with the
// desktop's settings reaching the app. GSettings is kept in memory
// (GSETTINGS_BACKEND=memory, the environment rule), and GTK 3 on Wayland
// reads the font, text size, theme and cursor from GSettings unless told to
// read the desktop's settings portal. When a portal on the session bus
// answers the text size (settings_portal_required_setting), the core's
// settings_portal_switch is set while GTK opens the display and put back
// as the environment held it afterwards; GTK then follows the portal's
// changes for the whole run. Otherwise GTK reads the defaults and prints
// nothing about it. Call after apply_environment_rule; false when no
// display could be opened.
bool open_display_with_desktop_settings();

}  // namespace orvalis::gtk3
