"""Shared by the end-to-end tests that read the real program through AT-SPI, the tree
screen readers read on Linux desktops (pyatspi, from Debian's python3-pyatspi): finding
the program and its windows, walking their nodes, where a node is on the screen, waiting
for events, and the X input of xdotool.

The program runs with QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 on a private session bus; every
wait is a bounded poll.
"""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

POLL_SECONDS = 20


def step(what):
    print(f"check: {what}", flush=True)


def ok(what):
    print(f"  ok: {what}", flush=True)


def fail(what):
    print(f"FAIL: {what}", file=sys.stderr, flush=True)
    sys.exit(1)


def pump():
    """Delivers the AT-SPI events that have arrived to the listeners."""
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass


def poll(what, condition, seconds=POLL_SECONDS):
    """Runs condition every 0.05 s (delivering events between) until it returns something
    true, which it returns; fails after seconds."""
    deadline = time.monotonic() + seconds
    while True:
        pump()
        result = condition()
        if result:
            return result
        if time.monotonic() > deadline:
            fail(f"not within {seconds}s: {what}")
        time.sleep(0.05)


def program(name="labguide"):
    """The program's node on the desktop (waits for it to register)."""
    def find():
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == name:
                return app
        return None
    return poll(f"{name} on the accessibility bus", find)


def showing(node):
    try:
        return node.getState().contains(pyatspi.STATE_SHOWING)
    except Exception:  # gone meanwhile
        return False


def windows(app):
    """The program's top-level windows on the screen."""
    return [w for w in app if w is not None and showing(w)]


def descendants(node):
    for child in node:
        if child is None:
            continue
        yield child
        yield from descendants(child)


def role(node):
    return node.getRoleName()


def extents(node, scale=1.0):
    """Where the node is on the screen, in the X server's pixels: (x, y, width, height).
    Qt gives AT-SPI its own (device-independent) pixels."""
    e = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return (round(e.x * scale), round(e.y * scale), round(e.width * scale), round(e.height * scale))


class Events:
    """Collects the AT-SPI events of the given types, as (type, role, name, description)."""

    def __init__(self, *types):
        self.seen = []
        self._types = types
        for t in types:
            pyatspi.Registry.registerEventListener(self._on, t)

    def _on(self, event):
        try:
            self.seen.append((event.type, role(event.source), event.source.name, event.source.description))
        except Exception:
            pass

    def clear(self):
        pump()
        self.seen.clear()

    def find(self, predicate):
        return next((e for e in self.seen if predicate(e)), None)


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True)


def x_output(*args):
    return subprocess.run(list(args), check=True, capture_output=True, text=True).stdout


def active_window():
    """The active window's id; 0 while there is none (between one window losing the focus
    and the next taking it, xdotool fails)."""
    result = subprocess.run(["xdotool", "getactivewindow"], capture_output=True, text=True)
    return int(result.stdout.strip() or 0) if result.returncode == 0 else 0


def work_area():
    """The desktop's free area (_NET_WORKAREA of the first desktop): x, y, width, height."""
    values = x_output("xprop", "-root", "-notype", "_NET_WORKAREA").split("=", 1)[1]
    return tuple(int(v) for v in values.replace(",", " ").split()[:4])


def frame_of(window):
    """The window's frame as the window manager draws it: left, top, right, bottom."""
    info = x_output("xwininfo", "-id", str(window))
    field = {}
    for line in info.splitlines():
        key, _, value = line.strip().partition(":")
        field[key] = value.strip()
    x, y = int(field["Absolute upper-left X"]), int(field["Absolute upper-left Y"])
    w, h = int(field["Width"]), int(field["Height"])
    raw = x_output("xprop", "-id", str(window), "-notype", "_NET_FRAME_EXTENTS")
    if "=" not in raw:
        return None
    left, right, top, bottom = (int(v) for v in raw.split("=", 1)[1].split(","))
    return (x - left, y - top, x + w + right, y + h + bottom)
