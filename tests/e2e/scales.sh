#!/usr/bin/env bash
# End-to-end test on desktops that scale by a fraction: the real program on X11 under a
# private Xvfb and openbox whose Xft.dpi is 144 (150 %) and then 120 (125 %), as such a
# desktop sets it. The main window comes up at that ratio, and every shortcut key of the main
# window opens its page while the program prepares the others in idle time; it keeps running.
#
# Usage: scales.sh PATH/TO/labguide
# Exit status: 0 all checks passed, 1 a check failed, 77 skipped (an X tool is missing).
# Every wait is a bounded poll; nothing depends on fixed delays.
set -euo pipefail

program=${1:?usage: scales.sh PATH/TO/labguide}
readonly MAIN_TITLE='云帆学苑岚溪校区' CLIENT_WIDTH=456
readonly POLL_SECONDS=15
# Every shortcut of the main window's menus: each opens a page of its own.
readonly SHORTCUTS=(ctrl+a ctrl+z ctrl+b ctrl+c ctrl+d ctrl+e ctrl+j ctrl+f shift+F5 ctrl+g ctrl+k ctrl+h shift+F6
    ctrl+i ctrl+l ctrl+m ctrl+n ctrl+o ctrl+p ctrl+q ctrl+r ctrl+s ctrl+t ctrl+u ctrl+v ctrl+w ctrl+x ctrl+y
    ctrl+F1 ctrl+F2 ctrl+F3 ctrl+F4 ctrl+F5 ctrl+F6 ctrl+F7)

# shellcheck source=tests/e2e/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_require Xvfb openbox xdotool xprop xwininfo wmctrl
[[ -x $program ]] || { echo "FAIL: no program at $program" >&2; exit 1; }

e2e_prepare

active_is_not() { local a; a=$(xdotool getactivewindow 2>/dev/null) && [[ $a != "$1" ]]; }
width_of() { xwininfo -id "$1" | sed -n 's/^ *Width: //p'; }

step "start Xvfb and openbox"
e2e_start_display "1600x1200"
ok "display $DISPLAY"

for dpi in 144 120; do
    ratio=$(awk -v d="$dpi" 'BEGIN { print d / 96 }')
    step "Xft.dpi $dpi: the main window at ratio $ratio"
    xprop -root -format RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "Xft.dpi:	$dpi"
    QT_QPA_PLATFORM=xcb "$program" >"$work/program.log" 2>&1 &
    app_pid=$!
    expect_running=1
    poll "the main window is mapped" has_window "$MAIN_TITLE"
    main=$(window_titled "$MAIN_TITLE")
    poll "the main window is active" active_is "$main"
    expected=$(awk -v w="$CLIENT_WIDTH" -v r="$ratio" 'BEGIN { printf "%d", w * r + 0.5 }')
    width=$(width_of "$main")
    ((width >= expected - 1 && width <= expected + 1)) ||
        fail "the main window is $width pixels wide, not $expected ($CLIENT_WIDTH at ratio $ratio)"
    ok "$width pixels wide"

    step "Xft.dpi $dpi: every shortcut opens its page"
    for key in "${SHORTCUTS[@]}"; do
        xdotool key "$key"
        poll "$key opens a page" active_is_not "$main"
        xdotool windowactivate "$main" 2>/dev/null || true
        poll "the main window is active again after $key" active_is "$main"
    done
    app_ended && fail "the program ended"
    ok "${#SHORTCUTS[@]} pages opened, still running"

    expect_running=0
    kill "$app_pid"
    wait "$app_pid" 2>/dev/null || true
    app_pid=''
done

echo "scales: all checks passed"
