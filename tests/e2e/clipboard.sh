#!/usr/bin/env bash
# End-to-end test of pasting from the real X clipboard into a page's text box, in each state
# other programs leave the clipboard in: no owner at all (as after logging in), an owner that
# has exited, an owner offering only a picture or only a file list, and one offering text.
# Ctrl+V, Shift+Insert and the middle button (the PRIMARY selection, never owned here) must
# leave the program running and the text as it was; text is pasted.
#
# Usage: clipboard.sh PATH/TO/labguide PATH/TO/labguide-selection
# Exit status: 0 all checks passed, 1 a check failed, 77 skipped (an X tool is missing).
# Every wait is a bounded poll; nothing depends on fixed delays.
set -euo pipefail

program=${1:?usage: clipboard.sh PATH/TO/labguide PATH/TO/labguide-selection}
selection=${2:?usage: clipboard.sh PATH/TO/labguide PATH/TO/labguide-selection}
readonly MAIN_TITLE='云帆学苑岚溪校区' PAGE_TITLE='思科与华为' PASTED='show vlan brief '
readonly POLL_SECONDS=15

# shellcheck source=tests/e2e/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_require Xvfb openbox xdotool xprop wmctrl
[[ -x $program ]] || { echo "FAIL: no program at $program" >&2; exit 1; }
[[ -x $selection ]] || { echo "FAIL: no selection tool at $selection" >&2; exit 1; }

e2e_prepare
owner_pid=''
stop_owner() {
    if [[ -n $owner_pid ]]; then
        kill "$owner_pid" 2>/dev/null || true
        wait "$owner_pid" 2>/dev/null || true
        owner_pid=''
    fi
}
# The other program goes first; e2e_cleanup then sees the script's own exit status.
trap 'status=$?; stop_owner; (exit $status); e2e_cleanup' EXIT

has_no_owner() { ! "$selection" CLIPBOARD >/dev/null 2>&1; }
owned() { grep -qx owned "$work/owner.out"; }

# own TARGET DATA: another program takes the clipboard, offering DATA as TARGET only.
own() {
    stop_owner
    : >"$work/owner.out"
    "$selection" --own CLIPBOARD "$1" "$2" >"$work/owner.out" 2>>"$work/program.log" &
    owner_pid=$!
    poll "the other program owns the clipboard" owned
}

# The first line of the text box, as Ctrl+C copies it (the program then owns the clipboard).
first_line() {
    xdotool key ctrl+Home shift+End ctrl+c
    local line='' i
    for ((i = 0; i < 50; i++)); do
        line=$("$selection" CLIPBOARD 2>/dev/null) && [[ -n $line ]] && break
        sleep 0.1
    done
    xdotool key ctrl+Home
    printf '%s' "$line"
}

# paste_everyhow WHAT: Ctrl+V, Shift+Insert and the middle button, then the first line as
# the program copies it: the program has taken the pastes once it answers the copy.
paste_everyhow() {
    xdotool key ctrl+v
    xdotool key shift+Insert
    xdotool mousemove --window "$page" 120 150 click 2
    local line
    line=$(first_line)
    app_ended && fail "the program ended on a paste of $1"
    [[ -n $line ]] || fail "the program did not answer after a paste of $1"
    printf '%s' "$line"
}

# paste_keeps_text WHAT: the pastes leave the program running and the text as it was.
paste_keeps_text() {
    local now
    now=$(paste_everyhow "$1")
    [[ $now == "$original" ]] || fail "a paste of $1 changed the text: \"$now\""
    ok "$1: nothing pasted, still running"
}

step "start Xvfb and openbox; nobody owns the clipboard"
e2e_start_display "1280x1024"
has_no_owner || fail "the clipboard of a new display has an owner"
ok "display $DISPLAY"

step "the page's text box has the keyboard"
QT_QPA_PLATFORM=xcb "$program" >"$work/program.log" 2>&1 &
app_pid=$!
expect_running=1
poll "the main window is mapped" has_window "$MAIN_TITLE"
poll "the main window is active" active_is "$(window_titled "$MAIN_TITLE")"
xdotool key ctrl+a
poll "the page is mapped" has_window "$PAGE_TITLE"
page=$(window_titled "$PAGE_TITLE")
poll "the page is active" active_is "$page"
original=$(paste_everyhow "a clipboard nobody owns")
ok "a clipboard nobody owns: still running"

step "a program copied text and exited"
own UTF8_STRING "$PASTED"
stop_owner
poll "the clipboard has no owner once its owner is gone" has_no_owner
paste_keeps_text "a clipboard whose owner has exited"

step "a program offers only a picture, then only a file list"
own image/png $'\x89PNG\r\n\x1a\n'
paste_keeps_text "a picture"
own text/uri-list $'file:///tmp/topology.png\r\n'
paste_keeps_text "a file list"

step "a program offers text: Ctrl+V pastes it"
own UTF8_STRING "$PASTED"
xdotool key ctrl+v
pasted() { [[ $(first_line) == "$PASTED$original" ]]; }
poll "the first line begins with the pasted text" pasted
ok "pasted \"$PASTED\""
stop_owner

echo "clipboard: all checks passed"
