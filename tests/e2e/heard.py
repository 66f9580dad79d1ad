"""What a screen reader finds in the real program, read from the AT-SPI tree and its events:
the windows are windows ("frame") named by their titles; every control of the find window
has a name; the result count is read and announced as it changes; moving through the
results announces each one whole (its page by its place in the menus, the place in the
page, the line and the line's text); Enter opens the page with the caret at the match and
nothing selected; a page's text box opened through its button's AT-SPI action is named
without a stray comma.

Usage: heard.py
"""
import re

import atspi
from atspi import fail, ok, poll, role, showing, step

MAIN_TITLE = "云帆学苑岚溪校区"
FIND_TITLE = "查找"
QUERY = "vlan"
FIRST_PLACE = "基本命令 › 思科与华为"  # of Form1, where the query's first lines are
CONTAINERS = ("filler",)  # read through their contents


def window_named(app, title, exclude=()):
    return next((w for w in atspi.windows(app) if w.name == title and w not in exclude), None)


def named(node, role_name, name=None):
    return next((n for n in atspi.descendants(node)
                 if role(n) == role_name and showing(n) and (name is None or n.name == name)), None)


def main():
    app = atspi.program()
    events = atspi.Events("object:property-change:accessible-name", "object:property-change:accessible-description",
                          "focus:")

    step("the main window and the find window are windows named by their titles")
    main_window = poll("the main window", lambda: window_named(app, MAIN_TITLE))
    if role(main_window) != "frame":
        fail(f"the main window's role is {role(main_window)}")
    atspi.xdotool("search", "--sync", "--onlyvisible", "--name", MAIN_TITLE, "windowactivate", "--sync")
    atspi.xdotool("key", "ctrl+shift+f")
    find = poll("the find window", lambda: window_named(app, FIND_TITLE))
    if role(find) != "frame":
        fail(f"the find window's role is \"{role(find)}\", not \"frame\"")
    query = poll("the query line", lambda: named(find, "text"))
    poll("the query line has the focus", lambda: query.getState().contains(atspi.pyatspi.STATE_FOCUSED))
    ok(f"frame \"{main_window.name}\", frame \"{find.name}\", query line \"{query.name}\"")

    step(f"typing \"{QUERY}\": the count is read, and heard from the label and the query line")
    events.clear()
    atspi.xdotool("type", "--delay", "20", QUERY)
    poll("the query line holds the query", lambda: query.queryText().getText(0, -1) == QUERY)
    count = poll("a count is shown", lambda: next((n for n in atspi.descendants(find)
                                                    if role(n) == "label" and showing(n)
                                                    and re.fullmatch(r"共 \d+ 处", n.name)), None))
    heard = poll(f"the count \"{count.name}\" is announced",
                 lambda: events.find(lambda e: e[0].endswith("accessible-name") and e[1] == "label"
                                     and e[2] == count.name)
                 and events.find(lambda e: e[0].endswith("accessible-description") and e[1] == "text"
                                 and e[3] == count.name))
    ok(f"label \"{count.name}\"; announced as {heard[0]} of the query line \"{heard[2]}\": \"{heard[3]}\"")

    step("every control of the find window has a name")
    unnamed = [f"{role(n)} in {role(n.parent)} \"{n.parent.name}\"" for n in atspi.descendants(find)
               if showing(n) and role(n) not in CONTAINERS and not n.name.strip()]
    if unnamed:
        fail("without a name: " + "; ".join(unnamed))
    clear = named(find, "push button")
    ok(f"clear button \"{clear.name}\", list \"{named(find, 'tree').name}\"")

    step("Down reads the next result whole: its page's place, place in the page, line and text")
    events.clear()
    atspi.xdotool("key", "Down")
    focus = poll("a result is announced",
                 lambda: events.find(lambda e: e[0].startswith("focus") and e[1] == "table cell"))
    tree = named(find, "tree")
    cells = [c for c in tree if role(c) == "table cell"]
    row = next(i for i, c in enumerate(cells) if c.name == focus[2]) // 4
    place, line, text = (cells[4 * row + k].name for k in (1, 2, 3))
    whole = f"{FIRST_PLACE}，{place}，{line}：{text}"
    if focus[2] != whole or QUERY not in text.lower() or not re.fullmatch(r"第 \d+ 行", line):
        fail(f"heard \"{focus[2]}\", expected the whole result \"{whole}\" holding \"{QUERY}\"")
    ok(f"heard \"{focus[2]}\"")

    step("Enter opens the page: the caret at the match, nothing selected")
    atspi.xdotool("key", "Return")
    page = poll("the page opens", lambda: window_named(app, "思科与华为"))
    box = poll("its text box has the focus",
               lambda: next((n for n in atspi.descendants(page) if role(n) == "text"
                             and n.getState().contains(atspi.pyatspi.STATE_FOCUSED)), None))
    t = box.queryText()
    caret = t.caretOffset
    at_caret = t.getText(caret, caret + len(QUERY))
    if at_caret.lower() != QUERY or t.getNSelections() != 0:
        fail(f"\"{box.name}\": at the caret \"{at_caret}\", {t.getNSelections()} selections")
    ok(f"\"{box.name}\": caret at {caret} before \"{at_caret}\", nothing selected")

    step("a button pressed through its AT-SPI action opens a page whose text box is named plainly")
    atspi.xdotool("search", "--sync", "--onlyvisible", "--name", MAIN_TITLE, "windowactivate", "--sync")
    atspi.xdotool("key", "ctrl+F2")
    topic = poll("the NAT lab opens", lambda: window_named(app, "NAT"))
    button = poll("its button", lambda: named(topic, "push button", "配置命令"))
    action = button.queryAction()
    action.doAction(next(i for i in range(action.nActions) if action.getName(i) in ("Press", "press", "click")))
    commands = poll("the command page opens", lambda: window_named(app, "NAT", exclude=(topic,)))
    box = poll("its text box", lambda: named(commands, "text"))
    if box.name != "NAT命令":
        fail(f"the text box is named \"{box.name}\"")
    ok(f"text box \"{box.name}\" in frame \"{commands.name}\"")
    print("heard: all checks passed")


if __name__ == "__main__":
    main()
