#!/usr/bin/env bash
# End-to-end test of the main window: starts the real program in its own Xvfb under openbox
# (a real window manager, so frames, activation and close requests behave as on a desktop)
# and drives it with xdotool, reading the windows back with xwininfo, xprop and wmctrl.
#
# Usage: main_window.sh PATH/TO/labguide
# Exit status: 0 all checks passed, 1 a check failed, 77 skipped (an X tool is missing).
# Every wait is a bounded poll; nothing depends on fixed delays.
set -euo pipefail

program=${1:?usage: main_window.sh PATH/TO/labguide}
readonly MAIN_TITLE='云帆学苑岚溪校区' PAGE_TITLE='思科与华为'
readonly CLIENT_WIDTH=456 CLIENT_HEIGHT=183
readonly SCREEN_WIDTH=1280 SCREEN_HEIGHT=800
readonly POLL_SECONDS=15

# shellcheck source=tests/e2e/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_require Xvfb openbox xdotool xwininfo xprop wmctrl
[[ -x $program ]] || { echo "FAIL: no program at $program" >&2; exit 1; }

e2e_prepare

# The program's mapped windows, split into top-level windows (managed by openbox) and
# override-redirect ones (popup menus).
visible_windows() { xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null || true; }
is_override_redirect() { xwininfo -id "$1" | grep -q 'Override Redirect State: yes'; }
top_levels() {
    local id
    for id in $(visible_windows); do
        is_override_redirect "$id" || echo "$id"
    done
}
popups() {
    local id
    for id in $(visible_windows); do
        if is_override_redirect "$id"; then echo "$id"; fi
    done
}
count() { grep -c . <<<"$1" || true; } # lines in a list of window ids
has_popup() { [[ -n $(popups) ]]; }
has_no_popup() { [[ -z $(popups) ]]; }
is_visible() { visible_windows | grep -qx "$1"; }
is_gone() { ! is_visible "$1"; }


# geometry ID: sets X, Y (the window's top-left on the screen), WIDTH and HEIGHT of the
# program's own X window, frame excluded.
geometry() {
    local info
    info=$(xwininfo -id "$1")
    X=$(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$info")
    Y=$(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$info")
    WIDTH=$(sed -n 's/^ *Width: *//p' <<<"$info")
    HEIGHT=$(sed -n 's/^ *Height: *//p' <<<"$info")
}

# --- the X server and the window manager -------------------------------------------------
step "start Xvfb (${SCREEN_WIDTH}x${SCREEN_HEIGHT}) and openbox"
e2e_start_display "${SCREEN_WIDTH}x${SCREEN_HEIGHT}"
ok "display $DISPLAY, openbox running"

# --- a. the main window ------------------------------------------------------------------
step "the program shows its main window, and only that"
QT_QPA_PLATFORM=xcb "$program" >"$work/program.log" 2>&1 &
app_pid=$!
expect_running=1
has_window() { [[ -n $(top_levels) ]]; }
poll "the main window is mapped" has_window
windows=$(top_levels)
(($(count "$windows") == 1)) || fail "expected one window at start, found $(count "$windows")"
main=$windows
ok "window $(hex "$main")"

step "main window title is \"$MAIN_TITLE\""
title=$(title_of "$main")
[[ $title == "$MAIN_TITLE" ]] || fail "main window title is \"$title\""
ok "title \"$title\""

step "client area ${CLIENT_WIDTH}x${CLIENT_HEIGHT} below a one-line menu bar"
geometry "$main"
main_x=$X main_y=$Y
bar=$((HEIGHT - CLIENT_HEIGHT))
((WIDTH == CLIENT_WIDTH)) || fail "main window is $WIDTH px wide, expected $CLIENT_WIDTH"
((bar >= 15 && bar <= 40)) ||
    fail "main window is $HEIGHT px high: that leaves $bar px for the menu bar above a $CLIENT_HEIGHT px client area (expected 15..40)"
ok "window ${WIDTH}x${HEIGHT}: menu bar $bar px + client area ${WIDTH}x${CLIENT_HEIGHT}"

step "main window has a fixed size"
hints=$(xprop -id "$main" WM_NORMAL_HINTS)
if ! grep -q "minimum size: $WIDTH by $HEIGHT" <<<"$hints" || ! grep -q "maximum size: $WIDTH by $HEIGHT" <<<"$hints"; then
    fail "size hints do not fix the window at ${WIDTH}x${HEIGHT}:"$'\n'"$hints"
fi
ok "minimum = maximum = ${WIDTH}x${HEIGHT}"

step "main window has no minimise and no maximise button, and no taskbar entry"
# _MOTIF_WM_HINTS = flags, functions, decorations, ...: flags bit 1 says the decorations
# are given; decorations bit 0 (all) inverts the others; 0x20 is the minimise button,
# 0x40 the maximise button.
motif=$(xprop -id "$main" -notype _MOTIF_WM_HINTS)
if ! [[ $motif =~ =\ (0x[0-9a-f]+),\ 0x[0-9a-f]+,\ (0x[0-9a-f]+) ]] || ! ((BASH_REMATCH[1] & 2)); then
    fail "the main window gives no frame decorations: $motif"
fi
decorations=${BASH_REMATCH[2]}
buttons=$((decorations & 0x60))
((decorations & 1)) && buttons=$((~decorations & 0x60))
((buttons == 0)) || fail "the frame shows a minimise or maximise button (decorations $decorations)"
xprop -id "$main" _NET_WM_STATE | grep -q _NET_WM_STATE_SKIP_TASKBAR ||
    fail "the main window asks for a taskbar entry"
ok "decorations $decorations, skips the taskbar"

step "main window is centred on the screen and active"
extents=$(xprop -id "$main" -notype _NET_FRAME_EXTENTS)
[[ $extents =~ =\ ([0-9]+),\ ([0-9]+),\ ([0-9]+),\ ([0-9]+) ]] || fail "openbox gives no frame extents: $extents"
left=${BASH_REMATCH[1]} right=${BASH_REMATCH[2]} top=${BASH_REMATCH[3]} bottom=${BASH_REMATCH[4]}
centre_x=$((main_x - left + (WIDTH + left + right) / 2))
centre_y=$((main_y - top + (HEIGHT + top + bottom) / 2))
off_x=$((centre_x - SCREEN_WIDTH / 2)) off_y=$((centre_y - SCREEN_HEIGHT / 2))
((off_x * off_x + off_y * off_y <= 25 * 25)) ||
    fail "window centre ($centre_x,$centre_y) is far from the screen centre ($((SCREEN_WIDTH / 2)),$((SCREEN_HEIGHT / 2)))"
poll "the main window becomes the active window" active_is "$main"
ok "centre ($centre_x,$centre_y), active"

# --- b. the popup menu -------------------------------------------------------------------
# popup_at X Y [HINT]: right-clicks the main window at (X,Y), in window coordinates, and
# checks that exactly one popup menu maps, its top-left corner at the pointer; Escape
# closes it. HINT is added to the message when no menu maps.
popup_width=0 popup_height=0
popup_at() {
    local x=$1 y=$2 hint=${3:-} menus
    xdotool mousemove --window "$main" "$x" "$y" click 3
    poll "a popup menu is mapped after a right click at ($x,$y)${hint:+ ($hint)}" has_popup
    menus=$(popups)
    (($(count "$menus") == 1)) || fail "expected one popup menu, found $(count "$menus")"
    geometry "$menus"
    local want_x=$((main_x + x)) want_y=$((main_y + y))
    ((X >= want_x - 3 && X <= want_x + 3 && Y >= want_y - 3 && Y <= want_y + 3)) ||
        fail "popup menu at ($X,$Y), the pointer at ($want_x,$want_y)"
    popup_width=$WIDTH popup_height=$HEIGHT
    ok "popup $(hex "$menus") ${WIDTH}x${HEIGHT} at ($X,$Y)"
    xdotool key Escape
    poll "the popup menu is unmapped after Escape" has_no_popup
    ok "Escape closed it"
}

# quiet_click BUTTON X Y: a click on the main window at (X,Y) that must pop up nothing.
# Nothing visible follows such a click, so a right click follows it inside the area that a
# menu popped up by the first click would cover. The program handles the two in order: a
# menu from the first click would take the right click, and no menu would map at the
# second pointer position.
quiet_click() {
    local button=$1 x=$2 y=$3
    xdotool mousemove --window "$main" "$x" "$y" click "$button"
    has_no_popup || fail "button $button at ($x,$y) popped up a menu"
    popup_at $((x + popup_width / 2)) $((y + popup_height / 2)) \
        "did the button $button click at ($x,$y) pop up a menu that took this click?"
}

step "releasing the right button over the client area pops up a menu at the pointer"
popup_at 200 120

step "a left click on the client area pops up nothing"
quiet_click 1 100 60
step "a middle click on the client area pops up nothing"
quiet_click 2 300 90
step "a right click on the menu bar pops up nothing"
quiet_click 3 250 $((bar - 4))

# --- c. Ctrl+A opens a page --------------------------------------------------------------
step "Ctrl+A with the main window active opens \"$PAGE_TITLE\""
poll "the main window is active" active_is "$main"
xdotool key ctrl+a
has_two_windows() { (($(count "$(top_levels)") >= 2)); }
poll "a second window is mapped after Ctrl+A" has_two_windows
page=$(top_levels | grep -vx "$main")
(($(count "$page") == 1)) || fail "Ctrl+A opened $(count "$page") windows"
title=$(title_of "$page")
[[ $title == "$PAGE_TITLE" ]] || fail "Ctrl+A opened a window titled \"$title\""
poll "the new page becomes the active window" active_is "$page"
ok "page $(hex "$page") \"$title\", active"

step "Ctrl+A again brings the open page to the front instead of building a second one"
xdotool windowactivate "$main"
poll "the main window is active again" active_is "$main"
xdotool key ctrl+a
poll "the open page becomes active again" active_is "$page"
(($(count "$(top_levels)") == 2)) || fail "expected the main window and one page, found $(count "$(top_levels)") windows"
ok "still one page"

step "closing the page (Alt+F4) leaves the main window"
xdotool key alt+F4
poll "the page is unmapped after Alt+F4" is_gone "$page"
is_visible "$main" || fail "closing the page also closed the main window"
ok "page closed, main window mapped"
step "the main window still answers: a right click pops up its menu"
popup_at 200 120

# --- d. closing the main window ends the program -----------------------------------------
step "closing the main window with no other window open ends the program with status 0"
wmctrl -i -c "$(hex "$main")"
e2e_expect_exit_zero

echo "main window: all checks passed"
