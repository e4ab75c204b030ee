#include "desktop_settings.h"

#include <gio/gio.h>
// g_settings_backend_get_default, for settle_glib_portal_use.
#define G_SETTINGS_ENABLE_BACKEND
#include <gio/gsettingsbackend.h>

#include <optional>
#include <string>

namespace orvalis::webkitgtk {
namespace {

constexpr const char* kPortalName = "org.freedesktop.portal.Desktop";
constexpr const char* kPortalPath = "/org/freedesktop/portal/desktop";
constexpr const char* kSettingsInterface = "org.freedesktop.portal.Settings";

// Whether the session bus has a settings portal that answers `setting`.
// The call may start the portal's service, as GTK's own reading would.
bool settings_portal_answers(const PortalSetting& setting) {
  GError* error = nullptr;
  GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
  if (!bus) {
    g_clear_error(&error);
    return false;
  }
  const std::string schema(setting.schema);
  const std::string key(setting.key);
  GVariant* reply = g_dbus_connection_call_sync(bus, kPortalName, kPortalPath, kSettingsInterface, "Read",
                                                g_variant_new("(ss)", schema.c_str(), key.c_str()),
                                                G_VARIANT_TYPE("(v)"), G_DBUS_CALL_FLAGS_NONE, -1, nullptr, &error);
  g_object_unref(bus);
  if (!reply) {
    g_clear_error(&error);
    return false;
  }
  g_variant_unref(reply);
  return true;
}

std::optional<std::string> held_value(const std::string& name) {
  const gchar* value = g_getenv(name.c_str());
  if (!value) return std::nullopt;
  return std::string(value);
}

// GLib reads GTK_USE_PORTAL (GTK 3's switch) too, once, at its first portal decision (which
// would move the app's proxy lookups, network monitor and notifications
// onto the portal for the whole run), and takes that decision when it
// registers its modules: GDK does so as it opens the display, by creating
// a GSettings. Loading the modules first, as the environment stands, keeps
// GLib to the user's own value.
void settle_glib_portal_use() { g_object_unref(g_settings_backend_get_default()); }

void put_back(const std::string& name, const std::optional<std::string>& held) {
  if (held) g_setenv(name.c_str(), held->c_str(), TRUE);
  else g_unsetenv(name.c_str());
}

}  // namespace

bool open_display_with_desktop_settings(Toolkit toolkit, OpenDisplay open_display) {
  const SettingsPortalSwitch portal_switch = settings_portal_switch(toolkit);
  const std::string name(portal_switch.name);
  const std::optional<std::string> held = held_value(name);
  const bool through_portal = settings_portal_answers(settings_portal_required_setting());
  settle_glib_portal_use();
  if (through_portal) g_setenv(name.c_str(), settings_portal_value(portal_switch, held).c_str(), TRUE);
  // GDK reads the switch while GTK initialises (GTK 4 parses GDK_DEBUG
  // once, in gtk_init_check, and keeps the flags for the run) and the
  // settings as it opens the display, which gtk_init_check does too.
  const bool opened = open_display();
  if (through_portal) put_back(name, held);
  return opened;
}

}  // namespace orvalis::webkitgtk
