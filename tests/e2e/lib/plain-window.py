#!/usr/bin/python3
# A plain GTK 3 window with a text field and nothing removed from GTK's
# defaults: the control beside the app where a test shows that a set-up
# does reach GTK. Prints "ready" once the window is shown.
# Usage: plain-window.py TITLE
import sys

import gi

gi.require_version("Gtk", "3.0")
from gi.repository import Gtk  # noqa: E402

window = Gtk.Window(title=sys.argv[1])
window.set_default_size(400, 100)
window.add(Gtk.Entry())
window.connect("destroy", Gtk.main_quit)
window.connect("map-event", lambda *args: print("ready", flush=True))
window.show_all()
Gtk.main()
