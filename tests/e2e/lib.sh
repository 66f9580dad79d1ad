# Sourced by the end-to-end scripts that run the real program on a private Xvfb display
# under openbox: the check of the X tools, the scratch directory and its cleanup, the
# bounded poll, and starting the display.
#
# A script sets POLL_SECONDS, calls e2e_require with the tools it needs (exit 77 when one
# is missing), e2e_prepare, then e2e_start_display; it starts the program itself and keeps
# its process id in app_pid, and those of other programs it starts in helper_pids. A script
# that reads the program's accessibility tree calls e2e_on_private_bus first and
# e2e_start_accessibility after the display. Logs go to $work/{program,openbox,xvfb}.log and are printed
# when the script ends with a failure.
# shellcheck shell=bash

# e2e_require TOOL...: skips the test (exit 77) unless every tool is installed.
e2e_require() {
    local tool
    for tool; do
        if ! command -v "$tool" >/dev/null; then
            echo "SKIP: $tool is not installed (scripts/test installs it)"
            exit 77
        fi
    done
}

step() { printf 'check: %s\n' "$*"; }
ok() { printf '  ok: %s\n' "$*"; }
fail() {
    printf 'FAIL: %s\n' "$*" >&2
    exit 1
}

e2e_cleanup() {
    local status=$?
    local pid
    for pid in $app_pid $helper_pids $wm_pid $xvfb_pid; do
        kill "$pid" 2>/dev/null || true
    done
    for pid in $app_pid $helper_pids $wm_pid $xvfb_pid; do
        wait "$pid" 2>/dev/null || true
    done
    if ((status != 0)); then
        local log
        for log in program openbox xvfb; do
            if [[ -s $work/$log.log ]]; then
                echo "--- $log output:"
                cat "$work/$log.log"
            fi
        done
    fi
    rm -rf "$work"
    exit "$status"
}

# e2e_prepare: the scratch directory $work (with a runtime and a config directory), no
# Wayland, and the cleanup on exit that ends every process started and removes $work.
e2e_prepare() {
    export LC_ALL=C.UTF-8 # the titles are Chinese: the X tools print them in the locale's charset
    unset WAYLAND_DISPLAY
    work=$(mktemp -d)
    mkdir -m 700 "$work/runtime" "$work/config"
    xvfb_pid='' wm_pid='' app_pid='' helper_pids='' # helpers: further programs the script starts
    trap e2e_cleanup EXIT
    trap 'exit 1' INT TERM HUP
}

# True once the program's process has ended (it is this shell's child: a zombie until reaped).
app_ended() {
    local state
    state=$(cut -d' ' -f3 "/proc/$app_pid/stat" 2>/dev/null) || return 0
    [[ $state == Z ]]
}

# poll WHAT COMMAND...: runs COMMAND every 0.1 s until it succeeds, for at most POLL_SECONDS.
# While the program is expected to run, its unexpected end fails at once.
expect_running=0
poll() {
    local what=$1
    shift
    local deadline=$((SECONDS + POLL_SECONDS))
    until "$@"; do
        if ((expect_running)) && app_ended; then
            local status=0
            wait "$app_pid" || status=$?
            app_pid=''
            fail "the program ended (exit status $status) while waiting for: $what"
        fi
        ((SECONDS < deadline)) || fail "not within ${POLL_SECONDS}s: $what"
        sleep 0.1
    done
}

# e2e_expect_exit_zero: once the program's last window is closed, it ends, with status 0.
e2e_expect_exit_zero() {
    expect_running=0
    poll "the program ends" app_ended
    local status=0
    wait "$app_pid" || status=$?
    app_pid=''
    ((status == 0)) || fail "the program ended with exit status $status"
    ok "exit status 0"
}

hex() { printf '0x%x' "$1"; } # a window id as wmctrl takes it

e2e_xvfb_ready() {
    kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb did not start"
    grep -qx '[0-9]\+' "$work/display"
}

e2e_wm_ready() {
    kill -0 "$wm_pid" 2>/dev/null || fail "openbox did not start"
    wmctrl -m 2>/dev/null | grep -q '^Name: Openbox'
}

# e2e_start_display WIDTHxHEIGHT: starts Xvfb with one screen of that size and openbox on
# it (with its stock settings), waits until both are ready, and exports DISPLAY.
e2e_start_display() {
    Xvfb -displayfd 3 -screen 0 "${1}x24" -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    poll "Xvfb reports its display number" e2e_xvfb_ready
    DISPLAY=:$(cat "$work/display")
    export DISPLAY
    export XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime
    openbox --sm-disable >"$work/openbox.log" 2>&1 &
    wm_pid=$!
    poll "openbox manages display $DISPLAY" e2e_wm_ready
}

# e2e_on_private_bus "$@": runs the rest of the script on a session bus of its own
# (dbus-run-session), which ends with it; call it first, with the script's arguments.
e2e_on_private_bus() {
    if [[ -z ${LABGUIDE_E2E_OWN_BUS:-} ]]; then
        e2e_require dbus-run-session dbus-send
        LABGUIDE_E2E_OWN_BUS=1 exec dbus-run-session -- "$0" "$@"
    fi
}

# e2e_start_accessibility: starts the accessibility bus on the private session bus (Qt
# looks for it only at start), has the program expose its tree on it, and sets PYTHON to
# an interpreter with pyatspi. Skips the test (exit 77) when one of them is missing.
e2e_start_accessibility() {
    local python
    PYTHON=''
    for python in /usr/bin/python3 python3; do
        if command -v "$python" >/dev/null && "$python" -c 'import pyatspi' 2>/dev/null; then
            PYTHON=$python
            break
        fi
    done
    [[ -n $PYTHON ]] || { echo "SKIP: no python3 with pyatspi (python3-pyatspi; scripts/test installs it)"; exit 77; }
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1 ||
        { echo "SKIP: the accessibility bus does not start (at-spi2-core; scripts/test installs it)"; exit 77; }
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}

# The windows of the program started as $app_pid, found by their titles.
title_of() { xprop -id "$1" -notype _NET_WM_NAME | sed -n 's/^_NET_WM_NAME = "\(.*\)"$/\1/p'; }
# The program's mapped window of a title (empty when there is none).
window_titled() {
    local id
    for id in $(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null || true); do
        if [[ $(title_of "$id") == "$1" ]]; then
            echo "$id"
            return
        fi
    done
}
has_window() { [[ -n $(window_titled "$1") ]]; }
has_no_window() { [[ -z $(window_titled "$1") ]]; }
active_is() { [[ $(xdotool getactivewindow 2>/dev/null) == "$1" ]]; }
