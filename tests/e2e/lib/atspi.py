#!/usr/bin/python3
"""The accessibility tree of one running process, read over AT-SPI as a
screen reader reads it.

Run with Debian's /usr/bin/python3 (python3-pyatspi) on the session bus
where the accessibility bus runs. Usage: atspi.py PID

Reads one JSON request per line on standard input and answers each with one
JSON line on standard output:
  {"cmd": "tree"}                -> {"tree": node}  the whole tree of the app
  {"cmd": "press", "name": N}    -> {"pressed": N}  the first push button
                                    named N performs its first action
  {"cmd": "menu"}                -> {"menu": [submenu]}  the menu bar of the
                                    app's main window (below)
  {"cmd": "titles"}              -> {"titles": [title]}  where the menu bar's
                                    submenu titles lie in the window (below)
  {"cmd": "activate", "menu": T, "item": N}
                                 -> {"activated": N}  the item N of the
                                    submenu T performs its action
  {"cmd": "windows"}             -> {"windows": [window]}  the app's
                                    top-level windows (below)
Errors are answered as {"error": text}.

A submenu is {"title", "items"}; an item is {"role", "name", "enabled",
"keybinding"}, the key binding as its action gives it ("" for none). The
items are those in the tree: GTK 4 puts a submenu's items there only while
it is open. A title is {"title", "x", "y", "width", "height"}, in the
window's coordinates, and "expanded", whether its submenu is open. A window is {"role", "name", "labels"}, the texts of
the labels it shows (none read for the main window, the one with the menu
bar).

A node is {"role", "name", "attributes", "states", "children"}; a table also
carries "columns", its column headers ({"role", "text"}) as its Table
interface gives them, and its rows are not walked; a label also carries
"text", its own words (a control inside it shows as U+FFFC or not at all).
"""
import json
import sys

import pyatspi

# Icons and the inside of a table say nothing the checks need; skipping them
# keeps a walk over D-Bus short.
LEAF_ROLES = {"image", "table"}
CONTROL_ROLES = {"combo box", "entry", "spin button", "check box", "date editor"}


def application(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def spoken_text(accessible):
    """What a screen reader says for a cell: its name, else its text."""
    if accessible.name:
        return accessible.name
    try:
        text = accessible.queryText()
    except NotImplementedError:
        return "".join(spoken_text(child) for child in accessible if child is not None)
    return text.getText(0, -1)


def caption_text(label):
    """A label's own words, without those of the control inside it."""
    try:
        text = label.queryText()
    except NotImplementedError:
        return "".join(spoken_text(c) for c in label if c is not None and c.getRoleName() not in CONTROL_ROLES)
    return text.getText(0, -1)


def column_headers(accessible):
    """Each column's header as the Table interface gives it: role and text."""
    table = accessible.queryTable()
    headers = []
    for column in range(table.nColumns):
        header = table.getColumnHeader(column)
        headers.append(None if header is None else {"role": header.getRoleName(), "text": spoken_text(header)})
    return headers


def node(accessible):
    role = accessible.getRoleName()
    found = {
        "role": role,
        "name": accessible.name,
        "attributes": dict(a.split(":", 1) for a in accessible.getAttributes() if ":" in a),
        "states": sorted(pyatspi.stateToString(s) for s in accessible.getState().getStates()),
        "children": [],
    }
    if role == "table":
        found["columns"] = column_headers(accessible)
    if role == "label":
        found["text"] = caption_text(accessible)
    if role not in LEAF_ROLES:
        found["children"] = [node(child) for child in accessible if child is not None]
    return found


def find_button(accessible, name):
    if accessible.getRoleName() == "push button" and accessible.name == name:
        return accessible
    if accessible.getRoleName() in LEAF_ROLES:
        return None
    for child in accessible:
        if child is None:
            continue
        found = find_button(child, name)
        if found is not None:
            return found
    return None


def states_of(accessible):
    return {pyatspi.stateToString(s) for s in accessible.getState().getStates()}


def first_action(accessible):
    """The accessible's first action, or None when it offers none (a
    disabled menu item offers none)."""
    try:
        action = accessible.queryAction()
    except NotImplementedError:
        return None
    return action if action.nActions > 0 else None


def menu_bar(app):
    for window in app:
        if window is not None and window.getRoleName() == "frame":
            for child in window:
                if child is not None and child.getRoleName() == "menu bar":
                    return child
    return None


MENU_ENTRY_ROLES = {"menu item", "check menu item", "radio menu item", "separator"}


def entries_of(submenu):
    """A submenu's items and separators, wherever the toolkit nests them
    below its title (GTK 3 as its children, GTK 4 deep in a popover)."""
    found = []
    for child in submenu:
        if child is None:
            continue
        if child.getRoleName() in MENU_ENTRY_ROLES:
            found.append(child)
        else:
            found.extend(entries_of(child))
    return found


def menu_item(accessible):
    action = first_action(accessible)
    return {
        "role": accessible.getRoleName(),
        "name": accessible.name,
        # "sensitive", which both toolkits give an item that can be chosen
        # (GTK 4.8 gives no "enabled").
        "enabled": "sensitive" in states_of(accessible),
        "keybinding": action.getKeyBinding(0) if action else "",
    }


def submenus(app):
    bar = menu_bar(app)
    if bar is None:
        raise LookupError("no menu bar in the main window")
    return [{"title": menu.name, "items": [menu_item(item) for item in entries_of(menu)]}
            for menu in bar if menu is not None]


def is_open(submenu):
    """GTK 4 marks an open submenu's title "expanded"; GTK 3 marks none, but
    shows the submenu's items only while it is open."""
    return "expanded" in states_of(submenu) or any("showing" in states_of(item) for item in entries_of(submenu))


def titles(app):
    bar = menu_bar(app)
    if bar is None:
        raise LookupError("no menu bar in the main window")
    placed = []
    for menu in bar:
        if menu is None:
            continue
        box = menu.queryComponent().getExtents(pyatspi.WINDOW_COORDS)
        placed.append({"title": menu.name, "x": box.x, "y": box.y, "width": box.width, "height": box.height,
                       "expanded": is_open(menu)})
    return placed


def activate(app, title, name):
    bar = menu_bar(app)
    menus = [menu for menu in bar if menu is not None and menu.name == title] if bar else []
    items = [item for menu in menus for item in entries_of(menu) if item.name == name]
    if not items:
        raise LookupError("no item %r in the menu %r" % (name, title))
    action = first_action(items[0])
    if action is None:
        raise LookupError("the item %r of the menu %r offers no action" % (name, title))
    action.doAction(0)
    return {"activated": name}


def labels_in(accessible, found):
    if accessible.getRoleName() == "label":
        found.append((accessible.name, states_of(accessible)))
    for child in accessible:
        if child is not None:
            labels_in(child, found)
    return found


def shown_labels(window):
    """The texts of the labels a window shows: those "showing"; GTK 4.8
    gives that state to no widget inside a window, and there they are the
    "visible" ones."""
    labels = labels_in(window, [])
    shown = "showing" if any("showing" in states for _, states in labels) else "visible"
    return [name for name, states in labels if shown in states]


def holds_menu_bar(window):
    return any(child is not None and child.getRoleName() == "menu bar" for child in window)


def windows(app):
    # The main window's labels are the page's: not read, to keep the walk short.
    return [{"role": w.getRoleName(), "name": w.name,
             "labels": [] if holds_menu_bar(w) else shown_labels(w)}
            for w in app if w is not None]


def answer(app, request):
    if request.get("cmd") == "tree":
        return {"tree": node(app)}
    if request.get("cmd") == "press":
        button = find_button(app, request["name"])
        if button is None:
            return {"error": "no push button named %r" % request["name"]}
        button.queryAction().doAction(0)
        return {"pressed": request["name"]}
    if request.get("cmd") == "menu":
        return {"menu": submenus(app)}
    if request.get("cmd") == "titles":
        return {"titles": titles(app)}
    if request.get("cmd") == "activate":
        return activate(app, request["menu"], request["item"])
    if request.get("cmd") == "windows":
        return {"windows": windows(app)}
    return {"error": "unknown request %r" % request}


def main():
    pid = int(sys.argv[1])
    for line in sys.stdin:
        app = application(pid)
        try:
            reply = answer(app, json.loads(line)) if app else {"error": "no accessible application with pid %d" % pid}
        except Exception as error:  # a reply, not a dead helper: the test reports it
            reply = {"error": "%s: %s" % (type(error).__name__, error)}
        print(json.dumps(reply), flush=True)


if __name__ == "__main__":
    main()
