#!/usr/bin/python3
# Prints, one per line, the items of the first popup menu the application
# named argv[1] (its program name) shows, read from its accessibility tree
# (AT-SPI); waits for the menu up to argv[2] seconds and ends with status 1
# if none is shown.
#
# The toolkits place a popup menu differently in the tree. GTK 3: a menu
# in a window of its own, its items its children, the menu "showing".
# GTK 4 (4.8): a popover menu under the widget it pops up from (the web
# view), in the tree only while it is open, marked "visible" but never
# "showing", its items nested in panels of a stack whose other pages hold
# the submenus; those pages are "visible" too, so on GTK 4 a submenu's
# title and items are listed after the menu's own items (the editing menu
# has no submenu: any extra item fails a test either way).
import sys
import time

import pyatspi

NAME, LIMIT = sys.argv[1], float(sys.argv[2])
# What an item of a menu is; a submenu is an item of the menu it opens from.
ITEMS = (pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_CHECK_MENU_ITEM, pyatspi.ROLE_RADIO_MENU_ITEM,
         pyatspi.ROLE_MENU)
NOT_POPUPS = (pyatspi.ROLE_MENU_BAR, pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_MENU)


def is_popup(node, role, states):
    if role != pyatspi.ROLE_MENU or not node.parent:
        return False
    parent = node.parent.getRole()
    if parent == pyatspi.ROLE_WINDOW:
        return states.contains(pyatspi.STATE_SHOWING)
    return parent not in NOT_POPUPS and states.contains(pyatspi.STATE_VISIBLE)


def showing_menus(node, found):
    try:
        role = node.getRole()
        states = node.getState()
    except Exception:
        return
    if is_popup(node, role, states):
        found.append(node)
        return
    for child in node:
        if child is not None:
            showing_menus(child, found)


# The names of the items under `node` not hidden, in order, separators
# left out.
def items_of(node, names):
    for child in node:
        if child is None or not child.getState().contains(pyatspi.STATE_VISIBLE):
            continue
        if child.getRole() in ITEMS:
            names.append(child.name)
        else:
            items_of(child, names)
    return names


def popup_items():
    for app in pyatspi.Registry.getDesktop(0):
        if app is None or app.name != NAME:
            continue
        menus = []
        showing_menus(app, menus)
        for menu in menus:
            # Read again until its items are there: a menu is never shown
            # empty.
            return items_of(menu, []) or None
    return None


deadline = time.monotonic() + LIMIT
while time.monotonic() < deadline:
    items = popup_items()
    if items is not None:
        print("\n".join(items))
        sys.exit(0)
    time.sleep(0.1)
sys.exit(1)
