#!/usr/bin/python3
# Prints, one per line, the items of the first popup menu the application
# named argv[1] (its program name) shows, read from its accessibility tree
# (AT-SPI); waits for the menu up to argv[2] seconds and ends with status 1
# if none is shown.
import sys
import time

import pyatspi

NAME, LIMIT = sys.argv[1], float(sys.argv[2])


def showing_menus(node, found):
    try:
        role = node.getRole()
        states = node.getState()
    except Exception:
        return
    if role == pyatspi.ROLE_MENU and node.parent and node.parent.getRole() == pyatspi.ROLE_WINDOW \
            and states.contains(pyatspi.STATE_SHOWING):
        found.append(node)
        return
    for child in node:
        if child is not None:
            showing_menus(child, found)


def popup_items():
    for app in pyatspi.Registry.getDesktop(0):
        if app is None or app.name != NAME:
            continue
        menus = []
        showing_menus(app, menus)
        for menu in menus:
            return [item.name for item in menu if item is not None and item.getRole() != pyatspi.ROLE_SEPARATOR]
    return None


deadline = time.monotonic() + LIMIT
while time.monotonic() < deadline:
    items = popup_items()
    if items is not None:
        print("\n".join(items))
        sys.exit(0)
    time.sleep(0.1)
sys.exit(1)
