#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

#include "core/environment_rule.h"

namespace orvalis {
namespace {

struct Case {
  std::string_view name;
  bool removed_shipped;
  bool removed_automation;
};

// One row per kind of decision: code from a path, the sandbox, inspectors,
// engine options, files written, values the app sets, and what is kept.
TEST(DecideVariable, RemovesWhatLoadsCodeOrWeakensTheAppAndKeepsPreferences) {
  const Case cases[] = {
      // Code from a path, for both toolkits and the engine's processes.
      {"GIO_EXTRA_MODULES", true, true},
      {"GIO_MODULE_DIR", true, true},
      {"GTK_MODULES", true, true},
      {"GTK3_MODULES", true, true},
      {"GTK_PATH", true, true},
      {"GTK_EXE_PREFIX", true, true},
      {"GTK_IM_MODULE_FILE", true, true},
      {"GDK_PIXBUF_MODULE_FILE", true, true},
      {"GST_PLUGIN_PATH_1_0", true, true},
      {"GST_PLUGIN_SCANNER", true, true},
      {"GST_REGISTRY", true, true},
      {"WEBKIT_INJECTED_BUNDLE_PATH", true, true},
      {"LIBGL_DRIVERS_PATH", true, true},
      {"__EGL_VENDOR_LIBRARY_FILENAMES", true, true},
      {"PX_MODULE_PATH", true, true},
      {"GCONV_PATH", true, true},
      {"G_RESOURCE_OVERLAYS", true, true},
      {"MESA_SHADER_READ_PATH", true, true},
      // The sandbox, inspectors, engine options.
      {"WEBKIT_DISABLE_SANDBOX_THIS_IS_DANGEROUS", true, true},
      {"GTK_DEBUG", true, true},
      {"WEBKIT_INSPECTOR_SERVER", true, false},
      {"WEBKIT_INSPECTOR_HTTP_SERVER", true, false},
      {"JSC_useDollarVM", true, true},
      {"JSC_PROFILER_PATH", true, true},
      // Files written; values the app replaces with its own.
      {"GST_DEBUG_DUMP_DOT_DIR", true, true},
      {"MESA_SHADER_DUMP_PATH", true, true},
      {"MESA_SHADER_CAPTURE_PATH", true, true},
      {"MESA_GLSL", true, true},
      {"GALLIUM_TRACE", true, true},
      {"GALLIUM_HUD_DUMP_DIR", true, true},
      {"GALLIUM_DDEBUG", true, true},
      {"GSETTINGS_BACKEND", true, true},
      {"MESA_SHADER_CACHE_DISABLE", true, true},
      // Preferences, locations, diagnostics: kept.
      {"GTK_IM_MODULE", false, false},
      {"GTK_THEME", false, false},
      {"GDK_BACKEND", false, false},
      {"GDK_SCALE", false, false},
      {"GSK_RENDERER", false, false},
      {"GIO_USE_VFS", false, false},
      {"WEBKIT_SKIA_ENABLE_CPU_RENDERING", false, false},
      {"WEBKIT_FORCE_SANDBOX", false, false},
      {"__GLX_VENDOR_LIBRARY_NAME", false, false},
      {"MESA_LOADER_DRIVER_OVERRIDE", false, false},
      {"GALLIUM_HUD", false, false},
      {"MESA_DEBUG", false, false},
      {"LC_ALL", false, false},
      {"XDG_CONFIG_HOME", false, false},
      {"G_MESSAGES_DEBUG", false, false},
      // Not named: kept.
      {"PATH", false, false},
      {"SOMETHING_ELSE", false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(decide_variable(c.name, false).remove, c.removed_shipped) << c.name << " (shipped)";
    EXPECT_EQ(decide_variable(c.name, true).remove, c.removed_automation) << c.name << " (automation)";
  }
}

// Names are the C library's: exact and case-sensitive. A prefix needs at
// least one character after it; an exact entry beats a prefix.
TEST(DecideVariable, MatchesNamesExactlyAndPrefixesOnlyWithARest) {
  const Case cases[] = {
      {"GIO_EXTRA_MODULESX", false, false},
      {"XGIO_EXTRA_MODULES", false, false},
      {"gio_extra_modules", false, false},
      {"GTK_MODULES_", false, false},
      {"JSC_", false, false},
      {"JSC", false, false},
      {"jsc_useDollarVM", false, false},
      {"GIO_USE_", false, false},
      {"", false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(decide_variable(c.name, false).remove, c.removed_shipped) << "'" << c.name << "'";
    EXPECT_EQ(decide_variable(c.name, false).entry, nullptr) << "'" << c.name << "'";
  }
  // GIO_EXTRA_MODULES is named on its own; GIO_USE_* would keep it.
  const VariableDecision extra = decide_variable("GIO_EXTRA_MODULES", false);
  ASSERT_NE(extra.entry, nullptr);
  EXPECT_EQ(extra.entry->name, "GIO_EXTRA_MODULES");
  const VariableDecision tls = decide_variable("GIO_USE_TLS", false);
  ASSERT_NE(tls.entry, nullptr);
  EXPECT_EQ(tls.entry->name, "GIO_USE_*");
}

// A forced value must not be left to the environment either: each forced
// variable is one the table removes first, in every build.
TEST(ForcedVariables, AreRemovedFirstAndKeepNothingOnDisk) {
  std::set<std::string> forced;
  for (const ForcedVariable& variable : forced_variables()) {
    forced.insert(std::string(variable.name));
    EXPECT_TRUE(decide_variable(variable.name, false).remove) << variable.name;
    EXPECT_TRUE(decide_variable(variable.name, true).remove) << variable.name;
    EXPECT_FALSE(variable.value.empty()) << variable.name;
  }
  EXPECT_EQ(forced,
            (std::set<std::string>{"GSETTINGS_BACKEND", "MESA_SHADER_CACHE_DISABLE", "MESA_GLSL_CACHE_DISABLE"}));
  for (const ForcedVariable& variable : forced_variables()) {
    if (variable.name == "GSETTINGS_BACKEND") {
      EXPECT_EQ(variable.value, "memory");
    }
  }
}

// Each name once, each with a reason; only the inspector servers are kept
// for automation.
TEST(EnvironmentTable, NamesEachVariableOnceWithAReason) {
  std::set<std::string_view> names;
  for (const EnvironmentEntry& entry : environment_table()) {
    EXPECT_TRUE(names.insert(entry.name).second) << entry.name;
    EXPECT_FALSE(entry.why.empty()) << entry.name;
    EXPECT_EQ(entry.kept_for_automation,
              entry.effect == VariableEffect::OpensInspector && entry.name.starts_with("WEBKIT_INSPECTOR_"))
        << entry.name;
  }
}

// GTK 3 takes GTK_USE_PORTAL=1 whatever the user's value was; GTK 4's flag
// joins the user's own GDK_DEBUG flags, once, in any of the separators
// GLib's parser takes.
TEST(SettingsPortalSwitch, GivesEachToolkitItsOwnVariableAndKeepsTheUsersFlags) {
  const SettingsPortalSwitch gtk3 = settings_portal_switch(Toolkit::Gtk3);
  EXPECT_EQ(gtk3.name, "GTK_USE_PORTAL");
  const SettingsPortalSwitch gtk4 = settings_portal_switch(Toolkit::Gtk4);
  EXPECT_EQ(gtk4.name, "GDK_DEBUG");
  struct ValueCase {
    Toolkit toolkit;
    std::optional<std::string_view> held;
    std::string_view expected;
  };
  const ValueCase cases[] = {
      {Toolkit::Gtk3, std::nullopt, "1"},
      {Toolkit::Gtk3, "0", "1"},
      {Toolkit::Gtk3, "", "1"},
      {Toolkit::Gtk3, "1", "1"},
      {Toolkit::Gtk4, std::nullopt, "portals"},
      {Toolkit::Gtk4, "", "portals"},
      {Toolkit::Gtk4, " ,", "portals"},
      {Toolkit::Gtk4, "events", "events,portals"},
      {Toolkit::Gtk4, "events:dnd", "events:dnd,portals"},
      {Toolkit::Gtk4, "portals", "portals"},
      {Toolkit::Gtk4, "events;portals", "events;portals"},
      {Toolkit::Gtk4, "events portals\tdnd", "events portals\tdnd"},
      {Toolkit::Gtk4, "nopportals", "nopportals,portals"},
      {Toolkit::Gtk4, "portalsx", "portalsx,portals"},
  };
  for (const ValueCase& c : cases) {
    EXPECT_EQ(settings_portal_value(settings_portal_switch(c.toolkit), c.held), c.expected)
        << (c.toolkit == Toolkit::Gtk3 ? "GTK 3" : "GTK 4") << " held '" << c.held.value_or("(unset)") << "'";
  }
}

// Each switch is a variable the rule keeps (a preference or a diagnostic):
// the backend puts back the user's value after the toolkit's start, so the
// rule must not have removed it first.
TEST(SettingsPortalSwitch, SwitchesVariablesTheRuleKeeps) {
  for (Toolkit toolkit : {Toolkit::Gtk3, Toolkit::Gtk4}) {
    const SettingsPortalSwitch portal_switch = settings_portal_switch(toolkit);
    const VariableDecision decision = decide_variable(portal_switch.name, false);
    ASSERT_NE(decision.entry, nullptr) << portal_switch.name;
    EXPECT_FALSE(decision.remove) << portal_switch.name;
    EXPECT_FALSE(portal_switch.why.empty()) << portal_switch.name;
  }
}

}  // namespace
}  // namespace orvalis
