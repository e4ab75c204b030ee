#!/usr/bin/python3
# A desktop settings portal of the test's own, on the session bus it is
# started on: org.freedesktop.portal.Desktop at /org/freedesktop/portal/desktop
# with the org.freedesktop.portal.Settings interface (version 1), answering
# the settings given as JSON in argv[1]: {"namespace": {"key": "value"}}
# (strings, numbers and booleans as GVariant s, d and b).
#
# Prints "ready" once the name is owned. Each JSON line on standard input,
# ["namespace", "key", value], changes a setting and emits SettingChanged.
# Ends when standard input closes.
import json
import sys

from gi.repository import Gio, GLib

INTERFACE = """
<node>
  <interface name="org.freedesktop.portal.Settings">
    <method name="ReadAll">
      <arg type="as" name="namespaces" direction="in"/>
      <arg type="a{sa{sv}}" name="value" direction="out"/>
    </method>
    <method name="Read">
      <arg type="s" name="namespace" direction="in"/>
      <arg type="s" name="key" direction="in"/>
      <arg type="v" name="value" direction="out"/>
    </method>
    <signal name="SettingChanged">
      <arg type="s" name="namespace"/>
      <arg type="s" name="key"/>
      <arg type="v" name="value"/>
    </signal>
    <property name="version" type="u" access="read"/>
  </interface>
</node>
"""
PATH = "/org/freedesktop/portal/desktop"
SETTINGS = "org.freedesktop.portal.Settings"


def variant(value):
    if isinstance(value, bool):
        return GLib.Variant("b", value)
    if isinstance(value, (int, float)):
        return GLib.Variant("d", float(value))
    return GLib.Variant("s", value)


def matches(namespace, patterns):
    # The portal's own rule: an empty list or "" matches all, "a.*" a prefix.
    if not patterns:
        return True
    for pattern in patterns:
        if pattern == "" or pattern == namespace:
            return True
        if pattern.endswith(".*") and namespace.startswith(pattern[:-1]):
            return True
    return False


settings = {
    namespace: {key: variant(value) for key, value in keys.items()}
    for namespace, keys in json.loads(sys.argv[1]).items()
}


def on_call(connection, sender, path, interface, method, parameters, invocation):
    args = parameters.unpack()
    if method == "ReadAll":
        chosen = {ns: keys for ns, keys in settings.items() if matches(ns, args[0])}
        invocation.return_value(GLib.Variant("(a{sa{sv}})", (chosen,)))
    elif method == "Read":
        namespace, key = args
        if key in settings.get(namespace, {}):
            value = settings[namespace][key]
            invocation.return_value(GLib.Variant("(v)", (GLib.Variant("v", value),)))
        else:
            invocation.return_dbus_error(
                "org.freedesktop.portal.Error.NotFound", f"{namespace} {key} not found"
            )


def on_property(connection, sender, path, interface, name):
    return GLib.Variant("u", 1)


bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
node = Gio.DBusNodeInfo.new_for_xml(INTERFACE)
bus.register_object(PATH, node.interfaces[0], on_call, on_property, None)
loop = GLib.MainLoop()
Gio.bus_own_name_on_connection(
    bus,
    "org.freedesktop.portal.Desktop",
    Gio.BusNameOwnerFlags.DO_NOT_QUEUE,
    lambda *_: print("ready", flush=True),
    lambda *_: loop.quit(),
)


def on_input(channel, condition):
    line = channel.readline()
    if not line:
        loop.quit()
        return False
    namespace, key, value = json.loads(line)
    settings.setdefault(namespace, {})[key] = variant(value)
    bus.emit_signal(
        None, PATH, SETTINGS, "SettingChanged", GLib.Variant("(ssv)", (namespace, key, variant(value)))
    )
    return True


stdin = GLib.IOChannel.unix_new(sys.stdin.fileno())
GLib.io_add_watch(stdin, GLib.PRIORITY_DEFAULT, GLib.IO_IN | GLib.IO_HUP, on_input)
loop.run()
