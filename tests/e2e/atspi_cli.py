#!/usr/bin/python3
# What a screen reader finds of the program, read from the AT-SPI tree of the running
# program (named labguide) on the session's accessibility bus.
#
#   atspi_cli.py tree TITLE            every node of the window of that title: role, name, description
#   atspi_cli.py text TITLE NAME       the text of the node of that name in that window
#   atspi_cli.py has TITLE ROLE NAME   exit status 0 when the window has such a node
#   atspi_cli.py choose NAME           in the open popup menu, presses Down (xdotool) and, once a
#                                  menu item has the focus, does the action of the item of
#                                  that name beside it, as a screen reader user would
#
# Exit status 1 when the window, node or item is not there (the caller polls), 2 on misuse.
import subprocess
import sys

import pyatspi
from gi.repository import GLib


def program():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "labguide":
            return app
    return None


def nodes(node):
    yield node
    for child in node:
        if child is not None:
            yield from nodes(child)


def window(title):
    app = program()
    if app is None:
        return None
    for w in app:
        if w is not None and w.name == title:
            return w
    return None


# Qt leaves popup menus out of the application's children: a screen reader meets a menu
# through the focus events of its items, and so does this.
def choose(name, seconds=10):
    chosen = []

    def on_focus(event):
        item = event.source
        if chosen or item is None or item.getRoleName() != "menu item":
            return
        for sibling in item.parent:
            if sibling is not None and sibling.name == name:
                sibling.queryAction().doAction(0)
                chosen.append(sibling)
                pyatspi.Registry.stop()
                return

    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")

    def press_down():
        subprocess.run(["xdotool", "key", "Down"], check=False)
        return False

    def give_up():
        pyatspi.Registry.stop()
        return False

    GLib.timeout_add(200, press_down)
    GLib.timeout_add(seconds * 1000, give_up)
    pyatspi.Registry.start()
    return 0 if chosen else 1


def main(argv):
    if len(argv) < 2:
        return 2
    command = argv[1]
    if command == "choose" and len(argv) == 3:
        return choose(argv[2])
    if len(argv) < 3:
        return 2
    w = window(argv[2])
    if w is None:
        return 1
    if command == "tree":
        for node in nodes(w):
            print(f"{node.getRoleName()}\t{node.name}\t{node.description}")
        return 0
    if command == "text" and len(argv) == 4:
        for node in nodes(w):
            if node.name == argv[3]:
                text = node.queryText()
                print(text.getText(0, text.characterCount))
                return 0
        return 1
    if command == "has" and len(argv) == 5:
        return 0 if any(n.getRoleName() == argv[3] and n.name == argv[4] for n in nodes(w)) else 1
    return 2


if __name__ == "__main__":
    try:
        sys.exit(main(sys.argv))
    except Exception as error:  # a node gone while it was read: the caller polls again
        print(error, file=sys.stderr)
        sys.exit(1)
