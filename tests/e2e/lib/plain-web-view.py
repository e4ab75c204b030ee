#!/usr/bin/python3
# A plain WebKitGTK view, the engine as it comes with none of the app's
# refusals: it stands beside the app where a test shows that what the app
# refuses does reach the engine, which then takes it. Its page is by
# default an empty document at orvalis://localhost/, a scheme served by
# this script and, like the app's, counted as secure, so a script there
# meets the same origin rules as the app's page. Every permission a page
# asks for is allowed, and the engine's mock camera and microphone stand
# in for devices, so a request for them has something to be granted. The
# engine keeps its data under HOME, as a browser does: give it a folder of
# the test's own.
# It reports on standard output, one line each:
#   ready                 the page is loaded and the window shown
#   permission <type>     a permission request (its GType name), allowed
#   uri <uri>             the view's address changed
#   result <json>         what SCRIPT passed to done()
#   focus-out             the view lost the keyboard to another widget
# Usage: plain-web-view.py [--page URI] [--script SCRIPT] TITLE
#   URI is the page to show instead of the empty one; SCRIPT is a function
#   body run in the page once it is loaded, which ends by calling
#   done(value), as in the app's tests.
import argparse
import json

import gi

gi.require_version("Gtk", "3.0")
gi.require_version("WebKit2", "4.1")
from gi.repository import Gio, GLib, Gtk, WebKit2  # noqa: E402

parser = argparse.ArgumentParser()
parser.add_argument("--page", default="orvalis://localhost/")
parser.add_argument("--script")
parser.add_argument("title")
ARGS = parser.parse_args()


def report(line):
    print(line, flush=True)


def answer(request):
    page = GLib.Bytes.new(b"<!doctype html><title>plain</title><p>plain</p>")
    request.finish(Gio.MemoryInputStream.new_from_bytes(page), page.get_size(), "text/html")


def on_permission(view, request):
    report("permission " + type(request).__gtype__.name)
    request.allow()
    return True


def on_result(view, outcome):
    try:
        value = view.call_async_javascript_function_finish(outcome)
        report("result " + value.to_json(0))
    except GLib.Error as error:
        report("result " + json.dumps("script failed: " + error.message))


def run_script(view):
    body = "return new Promise((done) => { %s });" % ARGS.script
    view.call_async_javascript_function(body, -1, None, None, None, None, on_result)


# Another widget of the window (a chooser, a popover) took the keyboard.
def on_focus_out(view, event):
    report("focus-out")
    return False


def on_load(view, event, state):
    if event != WebKit2.LoadEvent.FINISHED or state["ready"]:
        return
    state["ready"] = True
    report("ready")
    if ARGS.script:
        run_script(view)


context = WebKit2.WebContext.get_default()
context.register_uri_scheme("orvalis", answer)
context.get_security_manager().register_uri_scheme_as_secure("orvalis")
view = WebKit2.WebView(web_context=context)
view.get_settings().set_enable_mock_capture_devices(True)
view.connect("permission-request", on_permission)
view.connect("notify::uri", lambda v, _: report("uri " + (v.get_uri() or "")))
view.connect("load-changed", on_load, {"ready": False})
view.connect("focus-out-event", on_focus_out)

window = Gtk.Window(title=ARGS.title)
window.set_default_size(1280, 860)
window.add(view)
window.connect("destroy", Gtk.main_quit)
window.show_all()
view.load_uri(ARGS.page)
Gtk.main()
