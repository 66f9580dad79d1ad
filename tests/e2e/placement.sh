#!/usr/bin/env bash
# End-to-end test of where windows go, by their frames as the window manager draws them:
# the real program at twice the scale (QT_SCALE_FACTOR=2) in its own Xvfb under openbox.
# The main window is centred on the screen, frame included; a page larger than the screen
# keeps its whole title bar on the screen.
#
# Usage: placement.sh PATH/TO/labguide
# Exit status: 0 all checks passed, 1 a check failed, 77 skipped (an X tool is missing).
set -euo pipefail

program=${1:?usage: placement.sh PATH/TO/labguide}
readonly SCREEN_WIDTH=1280 SCREEN_HEIGHT=800 POLL_SECONDS=20
# Ctrl+D opens this page: 724 x 487 px, at twice the scale larger than the screen.
readonly LARGE_PAGE_KEY=ctrl+d

# shellcheck source=tests/e2e/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_require Xvfb openbox xdotool xwininfo xprop wmctrl
[[ -x $program ]] || { echo "FAIL: no program at $program" >&2; exit 1; }

export QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=2
unset QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR QT_ENABLE_HIGHDPI_SCALING
e2e_prepare
e2e_start_display "${SCREEN_WIDTH}x${SCREEN_HEIGHT}"

"$program" >"$work/program.log" 2>&1 &
app_pid=$!
top_levels() {
    local id
    for id in $(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null || true); do
        xwininfo -id "$id" | grep -q 'Override Redirect State: yes' || echo "$id"
    done
}
count_is() { (($(top_levels | grep -c .) == $1)); }
# The frame's extents reach us once openbox has framed the window.
framed() { xprop -id "$1" -notype _NET_FRAME_EXTENTS | grep -q '= [0-9]'; }

# frame ID: sets LEFT, TOP, RIGHT, BOTTOM: the frame's outer edges on the screen.
frame() {
    local info extents x y w h
    info=$(xwininfo -id "$1")
    x=$(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$info")
    y=$(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$info")
    w=$(sed -n 's/^ *Width: *//p' <<<"$info")
    h=$(sed -n 's/^ *Height: *//p' <<<"$info")
    extents=$(xprop -id "$1" -notype _NET_FRAME_EXTENTS)
    [[ $extents =~ =\ ([0-9]+),\ ([0-9]+),\ ([0-9]+),\ ([0-9]+) ]] || fail "openbox gives no frame extents: $extents"
    LEFT=$((x - BASH_REMATCH[1])) TOP=$((y - BASH_REMATCH[3]))
    RIGHT=$((x + w + BASH_REMATCH[2])) BOTTOM=$((y + h + BASH_REMATCH[4]))
}

echo "check: the main window at twice the scale is centred on the screen by its frame"
poll "the main window is mapped" count_is 1
main=$(top_levels)
poll "openbox frames the main window" framed "$main"
# The program places it again once the frame is known: wait until it has settled.
settled() {
    frame "$main"
    local before="$LEFT $TOP"
    sleep 0.3
    frame "$main"
    [[ $before == "$LEFT $TOP" ]]
}
poll "the main window stops moving" settled
((LEFT >= 0 && TOP >= 0 && RIGHT <= SCREEN_WIDTH && BOTTOM <= SCREEN_HEIGHT)) ||
    fail "the main window's frame ($LEFT,$TOP)-($RIGHT,$BOTTOM) is not wholly on the ${SCREEN_WIDTH}x${SCREEN_HEIGHT} screen"
off_x=$(((LEFT + RIGHT - SCREEN_WIDTH) / 2)) off_y=$(((TOP + BOTTOM - SCREEN_HEIGHT) / 2))
((off_x >= -2 && off_x <= 2 && off_y >= -2 && off_y <= 2)) ||
    fail "the main window's frame ($LEFT,$TOP)-($RIGHT,$BOTTOM) is off the screen's centre by ($off_x,$off_y)"
ok "frame ($LEFT,$TOP)-($RIGHT,$BOTTOM)"

echo "check: a page larger than the screen keeps its title bar on the screen"
xdotool windowactivate --sync "$main" key "$LARGE_PAGE_KEY"
poll "a page is mapped after $LARGE_PAGE_KEY" count_is 2
page=$(top_levels | grep -vx "$main")
poll "openbox frames the page" framed "$page"
frame "$page"
((RIGHT - LEFT > SCREEN_WIDTH || BOTTOM - TOP > SCREEN_HEIGHT)) ||
    fail "the page ($LEFT,$TOP)-($RIGHT,$BOTTOM) fits on the screen: this test needs a larger one"
# At the screen's corner, give or take the rounding of the frame's 1-pixel border at 2x.
((LEFT >= 0 && LEFT <= 2 && TOP >= 0 && TOP <= 2)) ||
    fail "the page's frame starts at ($LEFT,$TOP), not at the screen's corner (0,0)"
ok "frame ($LEFT,$TOP)-($RIGHT,$BOTTOM): title bar on the screen"
echo "placement: all checks passed"
