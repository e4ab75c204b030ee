/*
 * Decides which environment variables are kept, which are removed and which values are set for the
 * libraries under the window. A table pairs a name, or a prefix ending in "*", with an effect;
 * decide_variable picks the most specific row for a name, and is_removed_effect turns that row's
 * effect into keep or remove. A name that no row matches is kept. forced_variables and the
 * settings_portal functions supply names and values to set. The functions answer from constant
 * tables and their arguments and neither read nor change the environment, which is left to the
 * caller.
 */
#include "core/environment_rule.h"

#include <string>

namespace orvalis {
namespace {

using enum VariableEffect;

// Found in the strings of GLib and GIO, GTK 3 and GTK 4, GDK-Pixbuf,
// GStreamer, WebKitGTK 4.1 and 6.0 with their helper processes,
// JavaScriptCore, Mesa, glvnd, GBM, libproxy and the C library (Debian 12),
// and read in their sources' sense. docs/SECURITY.md has the same table.
constexpr EnvironmentEntry kTable[] = {
    // Code loaded from a path the variable names.
    {"GIO_EXTRA_MODULES", LoadsCode, "GIO loads every module in these folders into each process that uses it"},
    {"GIO_MODULE_DIR", LoadsCode, "replaces the folder GIO loads its modules from"},
    {"GIO_LAUNCH_DESKTOP", LoadsCode, "the program GIO runs to start a desktop application"},
    {"G_RESOURCE_OVERLAYS", LoadsCode,
     "replaces resources built into the libraries (GTK's interface definitions and style sheets, the engine's "
     "scripts) with files from a folder"},
    {"GTK_MODULES", LoadsCode, "GTK 3 loads each library named"},
    {"GTK3_MODULES", LoadsCode, "GTK 3 loads each library named"},
    {"GTK_PATH", LoadsCode,
     "folders GTK 3 and GTK 4 search for modules: GTK modules named in the settings, input methods, print and media "
     "backends"},
    {"GTK_EXE_PREFIX", LoadsCode, "the prefix GTK 3 and GTK 4 derive their module folders from"},
    {"GTK_IM_MODULE_FILE", LoadsCode, "GTK 3's input-method cache, which names the library of each input method"},
    {"GDK_PIXBUF_MODULE_FILE", LoadsCode, "GDK-Pixbuf's loader cache, which names the library of each image format"},
    {"GST_PLUGIN_PATH", LoadsCode, "GStreamer's plugin folders (the engine also opens them into its sandbox)"},
    {"GST_PLUGIN_PATH_1_0", LoadsCode, "GStreamer's plugin folders (the engine also opens them into its sandbox)"},
    {"GST_PLUGIN_SYSTEM_PATH", LoadsCode, "replaces GStreamer's system plugin folders"},
    {"GST_PLUGIN_SYSTEM_PATH_1_0", LoadsCode, "replaces GStreamer's system plugin folders"},
    {"GST_PLUGIN_SCANNER", LoadsCode, "the program GStreamer runs to read plugins"},
    {"GST_PLUGIN_SCANNER_1_0", LoadsCode, "the program GStreamer runs to read plugins"},
    {"GST_REGISTRY", LoadsCode, "GStreamer's registry file, which names the plugin libraries to load"},
    {"GST_REGISTRY_1_0", LoadsCode, "GStreamer's registry file, which names the plugin libraries to load"},
    {"GST_PTP_HELPER", LoadsCode, "the program GStreamer runs for network clocks"},
    {"GST_PTP_HELPER_1_0", LoadsCode, "the program GStreamer runs for network clocks"},
    {"GST_INSTALL_PLUGINS_HELPER", LoadsCode, "the program GStreamer runs to install missing plugins"},
    {"WEBKIT_INJECTED_BUNDLE_PATH", LoadsCode,
     "the folder the web process loads its injected bundle (code with full access to the page) from"},
    {"LIBGL_DRIVERS_PATH", LoadsCode, "folders Mesa loads its GL drivers from"},
    {"__EGL_VENDOR_LIBRARY_DIRS", LoadsCode, "folders of glvnd's EGL vendor files, which name the driver to load"},
    {"__EGL_VENDOR_LIBRARY_FILENAMES", LoadsCode, "glvnd's EGL vendor files, which name the driver to load"},
    {"GBM_BACKENDS_PATH", LoadsCode, "folders GBM loads its backends from"},
    {"GBM_DRIVERS_PATH", LoadsCode, "folders GBM loads its drivers from"},
    {"PX_MODULE_PATH", LoadsCode, "libproxy's module folder (in the network process, through GIO's proxy module)"},
    {"GCONV_PATH", LoadsCode, "the C library's character-set converters, loaded at the first conversion"},
    // The GTK 4 build draws its window with GL in the app's own process,
    // outside the sandbox, so Mesa's shader debugging reaches it there.
    {"MESA_SHADER_READ_PATH", LoadsCode,
     "Mesa replaces the GL shaders it compiles with files from this folder (what GTK 4 draws in the window)"},

    // The web process's sandbox.
    {"WEBKIT_DISABLE_SANDBOX_THIS_IS_DANGEROUS", WeakensSandbox, "runs the web process without its sandbox"},
    {"WEBKIT_ENABLE_DEBUG_PERMISSIONS_IN_SANDBOX", WeakensSandbox,
     "widens what the sandboxed web process may do, for debugging"},

    // Inspectors.
    {"WEBKIT_INSPECTOR_SERVER", OpensInspector, "a remote inspector on the page, even with developer extras off", true},
    {"WEBKIT_INSPECTOR_HTTP_SERVER", OpensInspector, "a remote inspector on the page, even with developer extras off",
     true},
    {"GTK_DEBUG", OpensInspector, "\"interactive\" opens GTK's inspector beside the window (GTK 3 and GTK 4)"},
    {"GTK_INSPECTOR_DISPLAY", OpensInspector, "the display GTK's inspector opens on"},
    {"GTK_INSPECTOR_RENDERER", OpensInspector, "how GTK 4's inspector draws"},

    // The script engine.
    {"JSC_*", EngineOption,
     "JavaScriptCore takes each as an engine option: debugging objects for page script, JIT and hardening switches, "
     "dumps, a profiler writing files"},

    // Files written where the variable says.
    {"GST_DEBUG_FILE", WritesFiles, "GStreamer writes its log to this file"},
    {"GST_DEBUG_DUMP_DOT_DIR", WritesFiles, "GStreamer writes pipeline graphs into this folder"},
    {"WEBKIT_GST_HARNESS_DUMP_DIR", WritesFiles, "the engine writes media test dumps into this folder"},
    {"MESA_SHADER_CACHE_DIR", WritesFiles, "where Mesa keeps its shader cache (switched off: forced_variables)"},
    {"MESA_GLSL_CACHE_DIR", WritesFiles, "where Mesa keeps its shader cache (older name)"},
    {"MESA_SHADER_DUMP_PATH", WritesFiles, "Mesa writes the source of every GL shader it compiles into this folder"},
    {"MESA_SHADER_CAPTURE_PATH", WritesFiles, "Mesa writes every GL program it links into this folder"},
    {"MESA_SPIRV_FAIL_DUMP_PATH", WritesFiles, "Mesa writes a SPIR-V shader it fails to compile into this folder"},
    {"MESA_GLSL", WritesFiles,
     "Mesa's shader debugging: \"log\" writes every GL shader it compiles into the current folder"},
    {"GALLIUM_TRACE", WritesFiles, "Mesa records every call of its drivers into this file"},
    {"GALLIUM_HUD_DUMP_DIR", WritesFiles, "Mesa writes the values of its on-screen counters into this folder"},
    {"GALLIUM_DDEBUG", WritesFiles, "Mesa writes a dump of its draw calls into ~/ddebug_dumps"},

    // Values the app sets itself.
    {"GSETTINGS_BACKEND", SetByApp, "the app keeps GSettings in memory: nothing the toolkit stores reaches disk"},
    {"MESA_SHADER_CACHE_DISABLE", SetByApp, "the app switches Mesa's shader cache off: nothing kept between runs"},
    {"MESA_GLSL_CACHE_DISABLE", SetByApp, "the app switches Mesa's shader cache off (older name)"},

    // Preferences: kept.
    {"GTK_THEME", Preference, "the theme, from the system's or the user's theme folders"},
    {"GTK_IM_MODULE", Preference, "chooses among the input methods the system's cache lists"},
    {"GTK_CSD", Preference, "client-side window decorations"},
    {"GTK_OVERLAY_SCROLLING", Preference, "scroll bars drawn over the content"},
    {"GTK_USE_PORTAL", Preference,
     "whether GTK 3's dialogs go through the desktop's portals (the app sets it while GTK starts: "
     "settings_portal_switch)"},
    {"GTK_A11Y", Preference, "GTK 4's accessibility backend"},
    {"GTK_MEDIA", Preference, "GTK 4's media backend, among the installed ones"},
    {"GDK_BACKEND", Preference, "X11 or Wayland"},
    {"GDK_SCALE", Preference, "the window scale"},
    {"GDK_DPI_SCALE", Preference, "the text scale"},
    {"GDK_GL", Preference, "GDK's use of GL"},
    {"GDK_RENDERING", Preference, "how GDK 3 draws"},
    {"GDK_CORE_DEVICE_EVENTS", Preference, "GDK 3's input event kind"},
    {"GSK_RENDERER", Preference, "GTK 4's renderer"},
    {"NO_AT_BRIDGE", Preference, "no accessibility bus"},
    {"WEBKIT_FORCE_SANDBOX", Preference, "only ever turns the web process's sandbox on"},
    {"WEBKIT_DISABLE_COMPOSITING_MODE", Preference, "the engine's painting mode"},
    {"WEBKIT_DISABLE_DMABUF_RENDERER", Preference, "the engine's painting mode"},
    {"WEBKIT_SKIA_*", Preference, "the engine's painting on the CPU or the GPU"},
    {"GIO_USE_*", Preference, "chooses among the GIO modules installed in the system's folder"},
    {"LIBGL_ALWAYS_SOFTWARE", Preference, "the system's software GL driver"},
    {"MESA_LOADER_DRIVER_OVERRIDE", Preference, "chooses among the system's installed GPU drivers"},
    {"__GLX_VENDOR_LIBRARY_NAME", Preference, "chooses among the system's installed GL vendors"},
    {"DRI_PRIME", Preference, "chooses the GPU"},
    {"GBM_BACKEND", Preference, "chooses among the system's installed GBM backends"},
    {"EGL_PLATFORM", Preference, "the EGL platform"},
    {"LANG", Preference, "the locale"},
    {"LANGUAGE", Preference, "the locale"},
    {"LC_*", Preference, "the locale"},

    // Locations: kept.
    {"HOME", Location, "the user's home folder"},
    {"XDG_*", Location, "the user's folders, runtime folder and desktop name"},
    {"DISPLAY", Location, "the X display"},
    {"WAYLAND_DISPLAY", Location, "the Wayland display"},
    {"DBUS_SESSION_BUS_ADDRESS", Location, "the session bus"},
    {"GTK_DATA_PREFIX", Location, "where GTK finds themes and other data, read and never run"},
    {"GSETTINGS_SCHEMA_DIR", Location, "where GSettings finds its schemas, read and never run"},
    {"FONTCONFIG_FILE", Location, "the font configuration"},
    {"FONTCONFIG_PATH", Location, "the font configuration"},
    {"XCURSOR_PATH", Location, "cursor images"},
    {"LOCPATH", Location, "locale data, read and never run"},

    // Diagnostics: kept.
    {"G_MESSAGES_DEBUG", Diagnostics, "GLib's debug messages"},
    {"G_DEBUG", Diagnostics, "GLib's checks"},
    {"GOBJECT_DEBUG", Diagnostics, "GObject's checks"},
    {"GDK_DEBUG", Diagnostics,
     "GDK's debug messages; GTK 4 also takes the flag \"portals\" from it (settings_portal_switch)"},
    {"GSK_DEBUG", Diagnostics, "GTK 4's renderer messages"},
    {"WEBKIT_DEBUG", Diagnostics, "the engine's log channels"},
    {"GST_DEBUG", Diagnostics, "GStreamer's log levels"},
    {"MESA_DEBUG", Diagnostics, "Mesa's messages"},
    {"LIBGL_DEBUG", Diagnostics, "Mesa's messages"},
};

// Each name here also has a SetByApp row in kTable, so decide_variable says to remove whatever
// value was inherited. A caller that does both must remove first and set afterwards, or it would
// drop the forced value again. Keep the two tables in step when adding a variable.
constexpr ForcedVariable kForced[] = {
    // The emoji chooser's recent emoji, the file and colour choosers' state
    // and any other setting GTK or the engine stores would go through dconf
    // into ~/.config/dconf/user (or through the keyfile backend into
    // ~/.config/glib-2.0). In memory they last as long as the run.
    {"GSETTINGS_BACKEND", "memory", "nothing GTK or the engine stores through GSettings reaches disk"},
    // With a GPU, Mesa keeps compiled shaders in ~/.cache/mesa_shader_cache.
    {"MESA_SHADER_CACHE_DISABLE", "true", "Mesa keeps no shader cache in ~/.cache"},
    {"MESA_GLSL_CACHE_DISABLE", "true", "Mesa keeps no shader cache in ~/.cache (older name)"},
};

// GTK 3 reads the settings portal only when it runs in a sandbox or
// GTK_USE_PORTAL is "1". GTK 4 ignores that variable and reads the portal
// when GDK_DEBUG holds the flag "portals", which stays in force for the
// whole run (GTK 4 also sends print and file dialogs to the portal then;
// the app refuses both).
constexpr SettingsPortalSwitch kGtk3PortalSwitch{"GTK_USE_PORTAL", "1", false,
                                                 "GTK 3 reads the desktop's settings from the settings portal"};
// The `true` makes settings_portal_value join the flag to the flags already held instead of
// replacing them: GDK_DEBUG is a list and a kept Diagnostics variable, so the user's own flags in
// it have to survive. GTK_USE_PORTAL above holds a single value and is replaced.
constexpr SettingsPortalSwitch kGtk4PortalSwitch{"GDK_DEBUG", "portals", true,
                                                 "GTK 4 reads the desktop's settings from the settings portal"};

// The namespace and the key of one setting, in the form the settings portal addresses them.
constexpr PortalSetting kTextSize{"org.gnome.desktop.interface", "text-scaling-factor"};

// The separators GLib's debug-flag parser takes between flags.
constexpr std::string_view kFlagSeparators = ":;, \t";

// Compares whole flags, not parts of them: "events:portals" holds "portals", but "noportals" does
// not. Two separators in a row yield an empty piece, which matches no flag that has a name and is
// passed over. The comparison heeds case.
bool holds_flag(std::string_view list, std::string_view flag) {
  while (!list.empty()) {
    const size_t end = list.find_first_of(kFlagSeparators);
    if (list.substr(0, end) == flag) return true;
    // This was the last flag. Going on would compute npos + 1, which wraps to 0, so nothing would
    // be removed and the loop would never end.
    if (end == std::string_view::npos) break;
    list.remove_prefix(end + 1);
  }
  return false;
}

// The star counts only as the last character; anywhere else it is compared literally, as part of
// an exact name.
bool is_prefix_pattern(std::string_view pattern) { return pattern.ends_with('*'); }

// How specific a match of `pattern` on `name` is: -1 no match; an exact
// name beats any prefix, a longer prefix a shorter one.
int match_strength(std::string_view pattern, std::string_view name) {
  // An exact match scores the name's length plus one. A prefix has to be shorter than the name it
  // matches, so its score stays below that: GTK_DEBUG scores 10 on its own row, and no prefix
  // could score more than 8 on it.
  if (!is_prefix_pattern(pattern)) return pattern == name ? static_cast<int>(pattern.size()) + 1 : -1;
  pattern.remove_suffix(1);
  // Without the star, "GIO_USE_" has 8 characters, so GIO_USE_VFS scores 8 on that row. At least
  // one character must follow the prefix: a variable named just "JSC_" does not match "JSC_*".
  return name.starts_with(pattern) && name.size() > pattern.size() ? static_cast<int>(pattern.size()) : -1;
}

}  // namespace

// Sorts the effects into removed and kept. The switch has no default, so a compiler that warns
// about unhandled enumerators points at a newly added effect. Until it gets a case, such an effect
// falls through to the last line and its variables are kept.
bool is_removed_effect(VariableEffect effect) {
  switch (effect) {
    case LoadsCode:
    case WeakensSandbox:
    case OpensInspector:
    case EngineOption:
    case WritesFiles:
    case SetByApp: return true;
    case Preference:
    case Location:
    case Diagnostics: return false;
  }
  return false;
}

// The rows are in the order of the table, grouped by effect, and the view stays valid for the
// whole run.
std::span<const EnvironmentEntry> environment_table() { return kTable; }

// Finds the row that governs `name` and says whether the variable is to be removed. The row is
// returned for kept variables too, so a caller can give its effect and explanation; the pointer is
// into the static table and needs no freeing. `automation` spares only rows marked for it:
// WEBKIT_INSPECTOR_SERVER is then kept, while GTK_DEBUG, which opens an inspector as well but
// carries no mark, is still removed.
VariableDecision decide_variable(std::string_view name, bool automation) {
  const EnvironmentEntry* best = nullptr;
  int best_strength = -1;
  // All rows are scanned rather than stopping at the first match, so the order of the table does
  // not decide between a prefix row and a more specific one, and rows can be grouped by effect.
  for (const EnvironmentEntry& entry : kTable) {
    const int strength = match_strength(entry.name, name);
    // Starting from -1, a row that does not match can never become the best. On equal scores the
    // earlier row stays; as equal scores for one name mean equal patterns, that happens only if a
    // pattern is listed twice.
    if (strength > best_strength) {
      best = &entry;
      best_strength = strength;
    }
  }
  // No row matches, so the variable is kept and `entry` is null, which callers must check before
  // they read it. A variable that should be removed therefore needs a row of its own or a prefix
  // that covers it.
  if (!best) return {.remove = false, .entry = nullptr};
  // The exception for automation can only turn a removal into a keep, never the reverse: a row
  // whose effect is kept gives false whatever its mark says.
  const bool removed = is_removed_effect(best->effect) && !(automation && best->kept_for_automation);
  return {.remove = removed, .entry = best};
}

// These values are meant to be set whatever decide_variable says of other names; the view stays
// valid for the whole run.
std::span<const ForcedVariable> forced_variables() { return kForced; }

// Any toolkit other than Gtk4 gets the GTK 3 switch, so a further toolkit would need a branch of
// its own here.
SettingsPortalSwitch settings_portal_switch(Toolkit toolkit) {
  return toolkit == Toolkit::Gtk4 ? kGtk4PortalSwitch : kGtk3PortalSwitch;
}

PortalSetting settings_portal_required_setting() { return kTextSize; }

// Works out the text to set the switch's variable to, given what it holds now (nullopt when it is
// unset). For GTK 3 the result is "1" whatever was held, even "0". For GTK 4, "events" becomes
// "events,portals", while an unset variable gives plain "portals".
std::string settings_portal_value(const SettingsPortalSwitch& portal_switch, std::optional<std::string_view> held) {
  const std::string_view value = portal_switch.value;
  // `held` is tested before it is dereferenced, so the order of the conditions matters. An empty
  // text, or one made of separators alone such as ", ", holds no flag; it counts as unset, which
  // avoids a result that begins with stray separators.
  if (!portal_switch.joins_list || !held || held->find_first_not_of(kFlagSeparators) == std::string_view::npos)
    return std::string(value);
  // The flag is there already, so the text is returned unchanged. Applying the function to its own
  // result thus adds nothing: "events,portals" stays as it is.
  if (holds_flag(*held, value)) return std::string(*held);
  // A comma is among kFlagSeparators, so holds_flag finds the flag again in the joined text,
  // whichever separators the held part uses: "events:misc" becomes "events:misc,portals".
  return std::string(*held) + "," + std::string(value);
}

}  // namespace orvalis
