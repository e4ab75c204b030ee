#!/usr/bin/python3
# A plain, empty GTK 3 window with nothing removed from GTK's defaults. It
# stands beside the app where a test shows that a set-up does reach GTK,
# and stands in for the app where a window must show but no page is drawn.
# Prints "ready" once the window is shown.
# Usage: plain-window.py [TITLE]   (default: Orvalis)
import sys

import gi

gi.require_version("Gtk", "3.0")
from gi.repository import Gtk  # noqa: E402

window = Gtk.Window(title=sys.argv[1] if len(sys.argv) > 1 else "Orvalis")
window.set_default_size(1280, 860)
window.connect("destroy", Gtk.main_quit)
window.connect("map-event", lambda *args: print("ready", flush=True))
window.show_all()
Gtk.main()
