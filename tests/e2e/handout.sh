#!/usr/bin/env bash
# End-to-end test of a lab's handout from its page: starts the real program in its own Xvfb
# under openbox, opens "单臂路由" with Ctrl+D, presses Ctrl+P there and finds Qt's print
# dialog "打印" blocking that page only (Esc closes it); then right-clicks the page's
# topology picture, chooses "导出PDF…" from its menu with the keys, accepts the file name
# Qt's save dialog "导出PDF" offers (the page's title, in the home folder) and checks that
# the PDF is written.
#
# Usage: handout.sh PATH/TO/labguide [SCREENSHOT_DIR]
# Exit status: 0 all checks passed, 1 a check failed, 77 skipped (an X tool is missing).
# With SCREENSHOT_DIR, the screen with each dialog open is saved there.
set -euo pipefail

program=${1:?usage: handout.sh PATH/TO/labguide [SCREENSHOT_DIR]}
shots=${2:-}
readonly MAIN_TITLE='云帆学苑岚溪校区' PAGE_TITLE='单臂路由' PRINT_TITLE='打印' EXPORT_TITLE='导出PDF'
readonly POLL_SECONDS=20

# shellcheck source=tests/e2e/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_require Xvfb openbox xdotool xprop xwininfo wmctrl
[[ -x $program ]] || { echo "FAIL: no program at $program" >&2; exit 1; }

e2e_prepare

shoot() { [[ -z $shots ]] || ! command -v import >/dev/null || import -window root "$shots/$1"; }
# A menu is a mapped window of the program that the window manager leaves alone.
has_popup_menu() {
    local id
    for id in $(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null || true); do
        xwininfo -id "$id" 2>/dev/null | grep -q 'Override Redirect State: yes' && return 0
    done
    return 1
}
is_pdf() { [[ $(head -c 5 "$1" 2>/dev/null) == %PDF- ]]; }

step "start Xvfb and openbox"
e2e_start_display "1280x1024"
ok "display $DISPLAY"

step "Ctrl+D opens \"$PAGE_TITLE\""
mkdir "$work/home"
HOME=$work/home QT_QPA_PLATFORM=xcb "$program" >"$work/program.log" 2>&1 &
app_pid=$!
expect_running=1
poll "the main window is mapped" has_window "$MAIN_TITLE"
main=$(window_titled "$MAIN_TITLE")
poll "the main window is active" active_is "$main"
xdotool key ctrl+d
poll "the page is mapped" has_window "$PAGE_TITLE"
page=$(window_titled "$PAGE_TITLE")
poll "the page is active" active_is "$page"
ok "page $(hex "$page")"

step "Ctrl+P in the page opens Qt's print dialog \"$PRINT_TITLE\"; Esc closes it"
xdotool key ctrl+p
poll "the print dialog is mapped" has_window "$PRINT_TITLE"
print=$(window_titled "$PRINT_TITLE")
poll "the print dialog is active" active_is "$print"
shoot handout-print-dialog.png
xdotool key Escape
poll "the print dialog is closed" has_no_window "$PRINT_TITLE"
poll "the page is active again" active_is "$page"
ok "closed, nothing printed"

step "the picture's context menu: \"导出PDF…\" opens Qt's save dialog \"$EXPORT_TITLE\""
xdotool mousemove --window "$page" 60 60 click 3
poll "the context menu is mapped" has_popup_menu
xdotool key Down Down Return
poll "the save dialog is mapped" has_window "$EXPORT_TITLE"
save=$(window_titled "$EXPORT_TITLE")
poll "the save dialog is active" active_is "$save"
shoot handout-save-dialog.png
file=$work/home/$PAGE_TITLE.pdf # the name and the folder offered
xdotool key Return
poll "the PDF is written to $file" is_pdf "$file"
poll "the save dialog is closed" has_no_window "$EXPORT_TITLE"
ok "$(stat -c %s "$file") bytes"

step "closing every window ends the program with status 0"
wmctrl -i -c "$(hex "$page")"
wmctrl -i -c "$(hex "$main")"
e2e_expect_exit_zero

echo "handout: all checks passed"
