#!/usr/bin/python3
# A drag source for the drop tests: a small window titled
# "orvalis-drag-source" at the given position that offers one URI as
# text/uri-list and text/plain when dragged. It reports on standard output,
# one line each, what the drag went through:
#   ready                   the window is shown
#   over <window> <proto>  the pointer is over the top-level X window
#                           <window> (decimal id); <proto> is "xdnd" when
#                           that window takes drops, else "none"
#   action <n>              the window under the pointer changed the action
#                           it would take (GdkDragAction; 0: none)
#   data-requested          the drop target asked for the URI
#   end <result>            the drag is over: "dropped" or "failed-<reason>"
# Usage: drag-source.py URI X Y
import sys

import gi

gi.require_version("Gtk", "3.0")
gi.require_version("Gdk", "3.0")
gi.require_version("GdkX11", "3.0")
from gi.repository import GLib, Gdk, GdkX11, Gtk  # noqa: E402

URI, X, Y = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
TARGETS = [Gtk.TargetEntry.new("text/uri-list", 0, 0), Gtk.TargetEntry.new("text/plain", 0, 1)]


def report(line):
    print(line, flush=True)


def watch_destination(context):
    # The source learns the window under the pointer on each motion; a
    # change is reported once. Checked from the helper's own loop.
    state = {"window": None}

    def check():
        window = context.get_dest_window()
        if window is not None and window != state["window"]:
            state["window"] = window
            proto = "xdnd" if context.get_protocol() == Gdk.DragProtocol.XDND else "none"
            report("over %d %s" % (GdkX11.X11Window.get_xid(window), proto))
        return GLib.SOURCE_CONTINUE

    return GLib.timeout_add(10, check)


def on_begin(widget, context):
    widget.watch = watch_destination(context)
    context.connect("action-changed", lambda ctx, action: report("action %d" % int(action)))


def on_data_get(widget, context, data, info, time):
    report("data-requested")
    if info == 0:
        data.set_uris([URI])
    else:
        data.set_text(URI, -1)


def on_failed(widget, context, result):
    widget.failed = result.value_nick
    return True  # no animation of the icon flying back


def on_end(widget, context):
    GLib.source_remove(widget.watch)
    report("end " + ("failed-" + widget.failed if widget.failed else "dropped"))


window = Gtk.Window(title="orvalis-drag-source")
window.set_decorated(False)
window.move(X, Y)
source = Gtk.EventBox()
source.failed = None
source.add(Gtk.Label(label="drag me"))
source.set_size_request(160, 80)
source.drag_source_set(Gdk.ModifierType.BUTTON1_MASK, TARGETS, Gdk.DragAction.COPY | Gdk.DragAction.LINK)
source.connect("drag-begin", on_begin)
source.connect("drag-data-get", on_data_get)
source.connect("drag-failed", on_failed)
source.connect("drag-end", on_end)
window.add(source)
window.connect("destroy", Gtk.main_quit)
window.connect("map-event", lambda *args: report("ready"))
window.show_all()
Gtk.main()
