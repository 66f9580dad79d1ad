"""Every control of a page within reach on a small screen: opens pages by their menu keys
from the main window and checks, for each page and for every page its buttons open, that
its frame (title bar included) lies on the desktop's free area, and that each of its
controls can be brought into view, the way a user does it (the mouse wheel over the page's
scroll bars, then their arrows),
and clicked where AT-SPI says it is: a text box takes the focus, a button
opens its page (checked the same way, then closed) or closes its own.

Usage: reach.py SCALE KEY...   (SCALE: the program's QT_SCALE_FACTOR; KEY: xdotool keys)
"""
import sys

import atspi
from atspi import fail, ok, poll, role, showing, step

MAIN_TITLE = "云帆学苑岚溪校区"
ROUNDING = 2  # pixels a centred frame may be off centre at fractional scales
SCROLL_STEP = 20  # Qt's pixels a scroll bar's arrow moves a page
WHEEL_STEP = 3 * SCROLL_STEP  # and a turn of the mouse wheel over it
CORNER = 24  # Qt's pixels: the corners of a control larger than the window
SCROLLS = 200  # more than the largest page needs
CLOSING = ("关闭", "结束")  # the captions of the buttons that close their page

scale = 1.0
area = (0, 0, 0, 0)


def within(inner, outer, slack=0):
    """inner and outer as (x, y, width, height)."""
    return (inner[0] >= outer[0] - slack and inner[1] >= outer[1] - slack
            and inner[0] + inner[2] <= outer[0] + outer[2] + slack
            and inner[1] + inner[3] <= outer[1] + outer[3] + slack)


def intersect(a, b):
    x, y = max(a[0], b[0]), max(a[1], b[1])
    right, bottom = min(a[0] + a[2], b[0] + b[2]), min(a[1] + a[3], b[1] + b[3])
    return (x, y, max(0, right - x), max(0, bottom - y))


def settled_frame(window):
    """The window's frame once the window manager has framed it and it has stopped moving."""
    last = [None]

    def still():
        now = atspi.frame_of(window)
        settled = now is not None and now == last[0]
        last[0] = now
        return now if settled else None
    return poll("the window is framed and stops moving", still)


def check_frame(window, name):
    left, top, right, bottom = settled_frame(window)
    frame = (left, top, right - left, bottom - top)
    if not within(frame, area):
        fail(f"{name}: its frame {frame} is not on the free area {area}")
    return frame


def shown_area(page):
    """The part of the page's client area on the screen: the window less its scroll bars."""
    x, y, w, h = atspi.extents(page, scale)
    for node in atspi.descendants(page):
        if role(node) == "scroll bar" and showing(node):
            bx, by, bw, bh = atspi.extents(node, scale)
            if bh > bw:
                w = min(w, bx - x)
            else:
                h = min(h, by - y)
    return (x, y, w, h)


def scroll_bar(page, vertical):
    for node in atspi.descendants(page):
        if role(node) == "scroll bar" and showing(node):
            _, _, w, h = atspi.extents(node, scale)
            if (h > w) == vertical:
                return node
    return None


def targets(page, control):
    """What must come into view to use the control: all of it, or where it is larger than
    the page shows (less a step of the scroll bars), a corner at its top left and one at its
    bottom right. A control reaching past the client area (a label cut off by design)
    counts up to the client area's edge."""
    x, y, w, h = intersect(atspi.extents(control, scale), atspi.extents(control.parent, scale))
    shown = shown_area(page)
    step = round(SCROLL_STEP * scale)
    if w <= shown[2] - step and h <= shown[3] - step:
        return [(0, 0, w, h)]
    side = min(w, h, round(CORNER * scale))
    return [(0, 0, side, side), (w - side, h - side, side, side)]


def reach(page, control, part, name):
    """Scrolls the page with its scroll bars until the part of the control (relative
    to its top-left corner) is in view; returns where it is."""
    for _ in range(SCROLLS):
        shown = shown_area(page)
        x, y, w, h = intersect(atspi.extents(control, scale), atspi.extents(control.parent, scale))
        wanted = (x + part[0], y + part[1], part[2], part[3])
        if within(wanted, shown) and within(wanted, area):
            return wanted
        vertical = not (wanted[1] >= shown[1] and wanted[1] + wanted[3] <= shown[1] + shown[3])
        bar = scroll_bar(page, vertical)
        if bar is None:
            fail(f"{name} is out of view at {wanted} (the page shows {shown}) and the page does not scroll")
        bx, by, bw, bh = atspi.extents(bar, scale)
        forward = (wanted[1] > shown[1]) if vertical else (wanted[0] > shown[0])
        # How far it is: far away the wheel over the bar, near the bar's arrows.
        if vertical:
            distance = max(wanted[1] + wanted[3] - shown[1] - shown[3], shown[1] - wanted[1])
        else:
            distance = max(wanted[0] + wanted[2] - shown[0] - shown[2], shown[0] - wanted[0])
        arrow = min(bw, bh) // 2  # the arrows at the ends of the bar
        if distance > WHEEL_STEP * scale:
            point, button = (bx + bw // 2, by + bh // 2), "5" if forward else "4"
        elif vertical:
            point, button = (bx + bw // 2, by + bh - arrow if forward else by + arrow), "1"
        else:
            point, button = (bx + bw - arrow if forward else bx + arrow, by + bh // 2), "1"
        before = atspi.extents(control, scale)
        atspi.xdotool("mousemove", str(point[0]), str(point[1]), "click", button)
        poll(f"the scroll bar moves the page towards {name}", lambda: atspi.extents(control, scale) != before, 5)
    fail(f"{name} is not in view after {SCROLLS} turns and clicks on the scroll bars")


def click(where):
    x, y, w, h = where
    atspi.xdotool("mousemove", str(x + w // 2), str(y + h // 2), "click", "1")


def page_frames(app):
    return [w for w in atspi.windows(app) if role(w) == "frame" and w.name != MAIN_TITLE]


def check_page(app, page, window):
    """Checks a page that has just opened; leaves it open unless its close button closed it."""
    title = page.name
    frame = check_frame(window, title)
    ok(f"\"{title}\": frame {frame} on the free area {area}")
    controls = [n for n in atspi.descendants(page)
                if role(n) in ("push button", "text", "image", "label") and showing(n)
                and n.parent is not None and role(n.parent) == "filler"]
    controls.sort(key=lambda n: n.name in CLOSING)  # last, the page being gone then
    for control in controls:
        name = f"\"{title}\" {role(control)} \"{control.name[:24]}\""
        parts = targets(page, control)
        where = [reach(page, control, part, name) for part in reversed(parts)][-1]  # the first last
        if role(control) == "text":
            click(where)
            poll(f"{name} takes the focus", lambda: control.getState().contains(atspi.pyatspi.STATE_FOCUSED), 5)
        elif role(control) == "push button":
            before = page_frames(app)
            click(where)
            # A button opens a page or closes its own.
            poll(f"{name} opens a page or closes its own",
                 lambda: not showing(page) or [w for w in page_frames(app) if w not in before])
            if not showing(page):
                if control is not controls[-1]:
                    fail(f"{name} closed the page before its other controls were tried")
                ok(f"{name} reached at {where} and clicked: the page closed")
                return
            opened = [w for w in page_frames(app) if w not in before][0]
            command = poll("the opened page is active", lambda: (w := atspi.active_window()) != window and w)
            check_page(app, opened, command)
            atspi.x_output("wmctrl", "-i", "-c", hex(command))
            poll(f"\"{opened.name}\" closes", lambda: not showing(opened), 5)
        ok(f"{name} reached at {where}" + (" and clicked" if role(control) in ("text", "push button") else ""))


def main():
    global scale, area
    scale = float(sys.argv[1])
    keys = sys.argv[2:]
    area = atspi.work_area()
    app = atspi.program()

    step(f"the main window is centred on the free area {area} at scale {scale}")
    poll("the main window is shown", lambda: any(w.name == MAIN_TITLE for w in atspi.windows(app)))
    main_window = int(atspi.x_output("xdotool", "search", "--onlyvisible", "--name", MAIN_TITLE).split()[0])
    left, top, width, height = check_frame(main_window, MAIN_TITLE)
    off = (left + width / 2 - (area[0] + area[2] / 2), top + height / 2 - (area[1] + area[3] / 2))
    if abs(off[0]) > ROUNDING or abs(off[1]) > ROUNDING:
        fail(f"the main window's frame is off the free area's centre by {off}")
    ok(f"frame ({left}, {top}) {width}x{height}")

    for key in keys:
        step(f"{key}: every control of the page and of the pages it opens in reach")
        atspi.xdotool("windowactivate", "--sync", str(main_window))
        before = page_frames(app)
        atspi.xdotool("key", key)
        page = poll(f"{key} opens a page", lambda: [w for w in page_frames(app) if w not in before])[0]
        window = poll("the page is active", lambda: (w := atspi.active_window()) != main_window and w)
        check_page(app, page, window)
        if showing(page):
            atspi.x_output("wmctrl", "-i", "-c", hex(window))
            poll(f"\"{page.name}\" closes", lambda: not showing(page), 5)
    print("reach: all checks passed")


if __name__ == "__main__":
    main()
