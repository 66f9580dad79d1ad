#!/usr/bin/env bash
# End-to-end test of the "查找" window: starts the real program in its own Xvfb under
# openbox, presses Ctrl+Shift+F, types a command, presses Enter, and checks that the page
# holding it opens with the caret before the match and nothing selected (Shift+End selects
# from there to the line's end, copied with Ctrl+C and read back from the X clipboard), that
# "复制命令" (Ctrl+Shift+C) copies the bare command, and that the find window keeps the
# program running after every page is closed, until it closes too.
#
# Usage: find.sh PATH/TO/labguide PATH/TO/labguide-selection
# Exit status: 0 all checks passed, 1 a check failed, 77 skipped (an X tool is missing).
# Every wait is a bounded poll; nothing depends on fixed delays.
set -euo pipefail

program=${1:?usage: find.sh PATH/TO/labguide PATH/TO/labguide-selection}
selection=${2:?usage: find.sh PATH/TO/labguide PATH/TO/labguide-selection}
readonly MAIN_TITLE='云帆学苑岚溪校区' FIND_TITLE='查找' PAGE_TITLE='思科与华为'
readonly QUERY='enable password 123' COMMAND='enable password 123'
readonly POLL_SECONDS=15

# shellcheck source=tests/e2e/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_require Xvfb openbox xdotool xprop wmctrl
[[ -x $program ]] || { echo "FAIL: no program at $program" >&2; exit 1; }
[[ -x $selection ]] || { echo "FAIL: no selection reader at $selection" >&2; exit 1; }

e2e_prepare

clipboard_is() { [[ $("$selection" CLIPBOARD 2>/dev/null) == "$1" ]]; }

# --- the X server and the window manager -------------------------------------------------
step "start Xvfb and openbox"
e2e_start_display "1280x1024"
ok "display $DISPLAY"

# --- find, type, Enter --------------------------------------------------------------------
step "Ctrl+Shift+F in the main window opens \"$FIND_TITLE\""
QT_QPA_PLATFORM=xcb "$program" >"$work/program.log" 2>&1 &
app_pid=$!
expect_running=1
poll "the main window is mapped" has_window "$MAIN_TITLE"
main=$(window_titled "$MAIN_TITLE")
poll "the main window is active" active_is "$main"
xdotool key ctrl+shift+f
poll "the find window is mapped" has_window "$FIND_TITLE"
find=$(window_titled "$FIND_TITLE")
poll "the find window is active" active_is "$find"
ok "find window $(hex "$find")"

step "typing \"$QUERY\" and Enter opens \"$PAGE_TITLE\" with the caret before the match"
xdotool type --delay 20 "$QUERY"
xdotool key Return
poll "the page is mapped" has_window "$PAGE_TITLE"
page=$(window_titled "$PAGE_TITLE")
poll "the page is active" active_is "$page"
xdotool key shift+End ctrl+c
copied_from_match() { [[ $("$selection" CLIPBOARD 2>/dev/null) == "$QUERY"* ]]; }
poll "Shift+End and Ctrl+C copy the line from the match on" copied_from_match
copied=$("$selection" CLIPBOARD)
[[ $copied == "$QUERY"* && $copied != *$'\n'* ]] || fail "the caret was not before the match: \"$copied\" copied"
ok "from the caret to the line's end: \"$copied\""

step "Ctrl+Shift+C copies the selected line as a bare command"
xdotool key ctrl+shift+c
poll "the clipboard holds \"$COMMAND\"" clipboard_is "$COMMAND"
ok "copied \"$COMMAND\""

step "a second Ctrl+Shift+F, from the page, brings back the one find window"
xdotool key ctrl+shift+f
poll "the find window is active again" active_is "$find"
[[ $(window_titled "$FIND_TITLE") == "$find" ]] || fail "a second find window was opened"
ok "the same window"

# --- the find window counts among the program's windows -----------------------------------
step "closing the page and the main window leaves the program running with the find window"
wmctrl -i -c "$(hex "$page")"
poll "the page is closed" has_no_window "$PAGE_TITLE"
wmctrl -i -c "$(hex "$main")"
poll "the main window is closed" has_no_window "$MAIN_TITLE"
app_ended && fail "the program ended while the find window was open"
ok "still running"

step "closing the find window, the last one, ends the program with status 0"
wmctrl -i -c "$(hex "$find")"
e2e_expect_exit_zero

echo "find: all checks passed"
