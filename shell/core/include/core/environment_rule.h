// The rule for the environment the app is started with, as data: which
// variables a backend removes before its toolkit and engine start, which it
// keeps, and which it sets for itself. The backend applies it; the reasons
// are the ones docs/SECURITY.md gives.
//
// The rule: a variable that makes a process of the app load code from a
// path it names (a library, a folder of modules, a cache or registry file
// that names libraries, a helper program), weakens the web process's
// sandbox, opens an inspector or hands the script engine an option, or makes
// a library write files where it says, is removed. A variable that only
// expresses a preference (theme, scale, backend, locale, input method,
// the choice among the system's installed modules or GPU drivers), names a
// location of the user's data, or only turns on diagnostics, is kept.
// Anything the table does not name is kept.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace orvalis {

enum class VariableEffect {
  // Removed.
  LoadsCode,       // a library, module folder, cache naming libraries, or a program to run
  WeakensSandbox,  // the web process's sandbox
  OpensInspector,  // an inspector on the page or the window
  EngineOption,    // an option of the script engine
  WritesFiles,     // debugging output written where the variable says
  SetByApp,        // the app sets its own value (forced_variables)
  // Kept.
  Preference,   // theme, scale, backend, locale, input method, driver choice
  Location,     // where the user's data, settings and display are
  Diagnostics,  // messages on standard error, nothing else
};

// True for the effects whose variables are removed.
bool is_removed_effect(VariableEffect effect);

struct EnvironmentEntry {
  std::string_view name;  // a variable's name, or a prefix ending in '*'
  VariableEffect effect;
  std::string_view why;              // what the variable would do, in a phrase
  bool kept_for_automation = false;  // the automation build keeps it (WebKitWebDriver needs it)
};

// Every variable the rule names, for GTK 3 + WebKitGTK 4.1 and GTK 4 +
// WebKitGTK 6.0 alike.
std::span<const EnvironmentEntry> environment_table();

struct VariableDecision {
  bool remove;
  const EnvironmentEntry* entry;  // nullptr: the table does not name it (kept)
};

// The decision for one variable: an exact name wins over a prefix, a longer
// prefix over a shorter one. Names are compared exactly, as the C library
// does.
VariableDecision decide_variable(std::string_view name, bool automation);

struct ForcedVariable {
  std::string_view name;
  std::string_view value;
  std::string_view why;
};

// Variables the app sets for itself after the removals, whatever the
// environment held.
std::span<const ForcedVariable> forced_variables();

// The toolkits a backend is built on.
enum class Toolkit { Gtk3, Gtk4 };

// The variable that makes a toolkit read the desktop's settings (font, text
// size, theme, cursor size, animations) from the desktop's settings portal
// (org.freedesktop.portal.Settings) when it opens a Wayland display. Without
// it GTK reads them from GSettings, which the app keeps in memory
// (GSETTINGS_BACKEND above), where they are the schemas' defaults; on X11
// GTK reads them from XSETTINGS either way. A backend sets it only while its
// toolkit opens the display, and only when the portal answers the text size
// (settings_portal_required_setting): with no portal GTK prints a warning
// and reads the defaults all the same. Then it
// puts the variable back as the environment held it, so that the engine's
// processes do not inherit it: GLib reads it too, and would move their
// network monitor and proxy lookups onto the portal. (The backend also has
// GLib in the app's own process decide before the switch is set.)
struct SettingsPortalSwitch {
  std::string_view name;
  std::string_view value;
  bool joins_list;  // the value is one flag added to a list of flags the variable may hold
  std::string_view why;
};

SettingsPortalSwitch settings_portal_switch(Toolkit toolkit);

// The setting the settings portal must answer before a toolkit is switched
// to it: GTK 3 and GTK 4 derive the text resolution from the text size and,
// reading the portal, have no default for it. A portal that lacks it (one
// that answers no org.gnome.* setting at all, say) would leave GTK at 0 dpi,
// and the engine then lays the page out without its styles.
struct PortalSetting {
  std::string_view schema;
  std::string_view key;
};

PortalSetting settings_portal_required_setting();

// The variable's value while the toolkit opens the display, given the value
// the environment holds (nullopt: unset). A flag joins the held list unless
// it is already in it; any other value replaces the held one.
std::string settings_portal_value(const SettingsPortalSwitch& portal_switch, std::optional<std::string_view> held);

}  // namespace orvalis
