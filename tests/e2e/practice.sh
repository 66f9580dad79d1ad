#!/usr/bin/env bash
# End-to-end test of the "练习" window: starts the real program in its own Xvfb under
# openbox, with a session bus and the accessibility bus a screen reader would use, and
# types two whole device sessions with xdotool as a student would, mistakes included:
#  - Cisco: Ctrl+D opens "单臂路由", Enter its "Cisco配置"; Ctrl+Shift+L in the text opens
#    the practice of the router's session; a misspelt command, '?', Tab, the hint key F1,
#    abbreviations, up to "end" and the summary;
#  - Huawei: "华为配置", a right click on the router's lines and the menu's "练习…" (chosen
#    through AT-SPI, as a screen reader would), a command of another view, up to
#    "display current-configuration" and the summary.
# What the windows show is read back through AT-SPI: the window's role and name, the
# command line's name, the step count, the record's last line.
#
# Usage: practice.sh PATH/TO/labguide
# With LABGUIDE_SHOTS=DIR, screenshots of the Cisco practice mid-session and at its summary
# are written there (practice-mid.png, practice-summary.png).
# Exit status: 0 all checks passed, 1 a check failed, 77 skipped (a tool is missing).
# Every wait is a bounded poll; nothing depends on fixed delays.
set -euo pipefail

program=${1:?usage: practice.sh PATH/TO/labguide}
readonly MAIN_TITLE='云帆学苑岚溪校区' LAB_TITLE='单臂路由' CISCO_TITLE='cisco单臂路由' HUAWEI_TITLE='华为单臂路由'
readonly CISCO_PRACTICE='练习：Router（cisco单臂路由）' HUAWEI_PRACTICE='练习：Router（华为单臂路由）'
readonly POLL_SECONDS=20
readonly LAUNCHER=/usr/libexec/at-spi-bus-launcher
atspi=$(dirname "${BASH_SOURCE[0]}")/atspi_cli.py

# shellcheck source=tests/e2e/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_require Xvfb openbox xdotool xprop wmctrl dbus-daemon
[[ -x $program ]] || { echo "FAIL: no program at $program" >&2; exit 1; }
if [[ ! -x $LAUNCHER ]] || ! /usr/bin/python3 -c 'import pyatspi' 2>/dev/null; then
    echo "SKIP: at-spi2-core or python3-pyatspi is not installed (scripts/test installs them)"
    exit 77
fi
if [[ -n ${LABGUIDE_SHOTS:-} ]]; then e2e_require import; fi

e2e_prepare
bus_pid='' launcher_pid=''
practice_cleanup() {
    local status=$?
    local pid
    for pid in $launcher_pid $bus_pid; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    set +e # e2e_cleanup reads the status from $?
    (exit "$status")
    e2e_cleanup
}
trap practice_cleanup EXIT

# wait_active TITLE: waits for the window of that title to be mapped and active; sets $id.
wait_active() {
    poll "\"$1\" is mapped" has_window "$1"
    id=$(window_titled "$1")
    poll "\"$1\" is active" active_is "$id"
}
a11y() { /usr/bin/python3 "$atspi" "$@"; }
has_node() { a11y has "$@"; }
last_line_is() { [[ $(a11y text "$1" '会话记录' 2>/dev/null | tail -n 1) == "$2" ]]; }
# type_line TEXT: types a command and Enter into the active window.
type_line() {
    xdotool type --delay 15 "$1"
    xdotool key Return
}
shot() {
    if [[ -n ${LABGUIDE_SHOTS:-} ]]; then
        mkdir -p "$LABGUIDE_SHOTS"
        import -window "$1" -frame "$LABGUIDE_SHOTS/$2"
        ok "screenshot $LABGUIDE_SHOTS/$2"
    fi
}

# --- the X server, the window manager, the buses -------------------------------------------
step "start Xvfb, openbox, a session bus and the accessibility bus"
e2e_start_display "1280x1024"
dbus-daemon --session --nofork --address="unix:path=$work/runtime/bus" --print-address=3 \
    3>"$work/bus.address" >"$work/bus.log" 2>&1 &
bus_pid=$!
bus_ready() { [[ -s $work/bus.address ]]; }
poll "the session bus is listening" bus_ready
DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/bus.address")
export DBUS_SESSION_BUS_ADDRESS
"$LAUNCHER" --launch-immediately >"$work/launcher.log" 2>&1 &
launcher_pid=$!
a11y_bus_ready() { dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1; }
poll "the accessibility bus answers" a11y_bus_ready
ok "display $DISPLAY"

# --- Cisco: the key ---------------------------------------------------------------------------
step "Ctrl+D, Enter, Ctrl+Shift+L: the practice of the Cisco router's session"
QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" >"$work/program.log" 2>&1 &
app_pid=$!
expect_running=1
wait_active "$MAIN_TITLE"
xdotool key ctrl+d
wait_active "$LAB_TITLE"
lab=$id
xdotool key Return # its first button, "Cisco配置"
wait_active "$CISCO_TITLE"
xdotool key ctrl+shift+l
wait_active "$CISCO_PRACTICE"
cisco=$id
poll "AT-SPI: the window is a frame named \"$CISCO_PRACTICE\"" has_node "$CISCO_PRACTICE" frame "$CISCO_PRACTICE"
poll "AT-SPI: the command line is named 命令" has_node "$CISCO_PRACTICE" text '命令'
poll "AT-SPI: the count says 第 1 / 11 步" has_node "$CISCO_PRACTICE" label '第 1 / 11 步'
ok "practice window $(printf '0x%x' "$cisco")"

step "a misspelt command, '?', Tab and the hint key; then the commands, abbreviated"
type_line 'intrface f0/0'
poll "the device's answer" last_line_is "$CISCO_PRACTICE" "% Invalid input detected at '^' marker."
type_line 'int f0/0'
xdotool type --delay 15 'no sh?'
poll "'?' lists shutdown" last_line_is "$CISCO_PRACTICE" 'shutdown'
xdotool key Tab Return
type_line 'in f0/0.1'
xdotool key F1
poll "F1 shows the step's comment" last_line_is "$CISCO_PRACTICE" '提示：子接口封装VLAN'
type_line 'enc dot 2'
type_line 'ip add 192.168.1.1 255.255.255.0'
type_line 'no shut'
type_line 'int f0/0.2'
poll "AT-SPI: the count says 第 8 / 11 步" has_node "$CISCO_PRACTICE" label '第 8 / 11 步'
shot "$cisco" practice-mid.png
type_line 'encapsulation dot1q 3'
type_line 'ip address 192.168.2.1 255.255.255.0'
type_line 'no shutdown'
type_line 'end'
poll "AT-SPI: the count says 共 11 步，已完成" has_node "$CISCO_PRACTICE" label '共 11 步，已完成'
poll "the summary" last_line_is "$CISCO_PRACTICE" '练习完成：共 11 步，出错 1 次，提示 1 次。'
shot "$cisco" practice-summary.png
ok "summary reached"

step "Esc closes the practice window"
xdotool key Escape
poll "the practice window is closed" has_no_window "$CISCO_PRACTICE"
ok "closed"

# --- Huawei: the menu -------------------------------------------------------------------------
step "\"华为配置\", a right click on the router's lines, \"练习…\""
wmctrl -i -a "$(printf '0x%x' "$lab")"
poll "\"$LAB_TITLE\" is active" active_is "$lab"
xdotool key Tab Return # from "Cisco配置" to "华为配置"
wait_active "$HUAWEI_TITLE"
huawei=$id
xdotool mousemove --window "$huawei" 80 150 click 3 # line 12 or so: the router's session
a11y choose '练习…' || fail "AT-SPI: no menu item 练习… in the text's menu"
wait_active "$HUAWEI_PRACTICE"
poll "AT-SPI: the count says 第 1 / 10 步" has_node "$HUAWEI_PRACTICE" label '第 1 / 10 步'
ok "practice window $(printf '0x%x' "$id")"

step "a command of another view, then the commands, abbreviated"
type_line 'ip address 192.168.1.1 255.255.255.0'
poll "the device's answer" last_line_is "$HUAWEI_PRACTICE" "% Unrecognized command found at '^' position."
type_line 'int e0/0'
type_line 'int e0/0.1'
type_line 'vlan-type dot1q vid 2'
type_line 'ip add 192.168.1.1 255.255.255.0'
type_line 'undo shut'
type_line 'int e0/0.2'
type_line 'vlan-t dot1q vid 3'
type_line 'ip add 192.168.2.1 255.255.255.0'
type_line 'undo shutdown'
type_line 'dis cu'
poll "AT-SPI: the count says 共 10 步，已完成" has_node "$HUAWEI_PRACTICE" label '共 10 步，已完成'
poll "the summary" last_line_is "$HUAWEI_PRACTICE" '练习完成：共 10 步，出错 1 次，提示 0 次。'
ok "summary reached"

echo "practice: all checks passed"
