#!/usr/bin/python3
# A plain, empty GTK window with nothing removed from GTK's defaults, of GTK
# 3 or GTK 4. It stands beside the app where a test shows that a set-up does
# reach GTK, and stands in for the app where a window must show but no page
# is drawn. Prints "ready" once the window is shown.
# Usage: plain-window.py [TITLE [GTK_VERSION]]   (default: Orvalis 3.0)
import sys

import gi

VERSION = sys.argv[2] if len(sys.argv) > 2 else "3.0"
gi.require_version("Gtk", VERSION)
from gi.repository import GLib, Gtk  # noqa: E402

loop = GLib.MainLoop()
window = Gtk.Window(title=sys.argv[1] if len(sys.argv) > 1 else "Orvalis")
window.set_default_size(1280, 860)
window.connect("destroy", lambda *args: loop.quit())
if VERSION == "3.0":
    window.connect("map-event", lambda *args: print("ready", flush=True))
    window.show_all()
else:
    # GTK 4 has no map-event; "map" comes once the window is on screen.
    window.connect("map", lambda *args: print("ready", flush=True))
    window.present()
loop.run()
