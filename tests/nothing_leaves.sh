#!/usr/bin/env bash
# Nothing leaves the program: under strace, the program opens no network socket, opens no
# file for writing (nor creates, renames or removes one), and starts no other program.
#
#   tests/nothing_leaves.sh offscreen LABGUIDE LABGUIDE_RANDOM
#   tests/nothing_leaves.sh xcb LABGUIDE
#
# offscreen: Qt's offscreen platform, which needs no display connection. Two runs are
# traced: the program from start until it is ended after three seconds with its main window
# open, and the random-use driver playing a few thousand events over every page (menus,
# buttons, typing, pasting, closing).
# xcb: the program on its own Xvfb display under openbox, as on a desktop, driven with
# xdotool: pages opened by their shortcuts, keys typed into them, every window closed until
# the program ends. Its one connection is to the X server. No session bus is known (as in a
# session without one), and the program must not start one.
#
# Every run is done twice: with XDG_RUNTIME_DIR set, as in a desktop session, and without
# it, as from su or a plain ssh login. Without it Qt would make up a runtime directory of
# its own (creating /tmp/runtime-USER) and look the user's name up through glibc's name
# service, which tries the nscd socket; the program gives Qt the user's own private
# directory instead (/run/user/UID, or a home directory of mode 0700, Debian's default).
# Where this machine has neither, the runs without it are left out, and say so.
#
# Every process the runs start is traced. Reading files (Qt's plugins, fontconfig's
# configuration and caches, the fonts) and starting threads are fine; starting a process
# is not, nor trying to run another program (a failed exec counts).
# Needs strace (scripts/test installs it), and for xcb Xvfb, openbox, xdotool and wmctrl; without
# them the test is skipped (exit 77).
set -euo pipefail
usage="usage: nothing_leaves.sh offscreen LABGUIDE LABGUIDE_RANDOM | xcb LABGUIDE"
platform=${1:?$usage}
program=${2:?$usage}
driver=${3:-}
case $platform in
offscreen) [[ -n $driver ]] || { echo "$usage" >&2; exit 2; } ;;
xcb) ;;
*) echo "$usage" >&2; exit 2 ;;
esac

tools=(strace)
[[ $platform == xcb ]] && tools+=(Xvfb openbox xdotool wmctrl)
for tool in "${tools[@]}"; do
    command -v "$tool" >/dev/null || { echo "$tool is missing (scripts/test installs it): skipped" >&2; exit 77; }
done

work=$(mktemp -d)
xvfb_pid='' wm_pid='' strace_pid=''
cleanup() {
    local pid
    for pid in $strace_pid $wm_pid $xvfb_pid; do kill "$pid" 2>/dev/null || true; done
    for pid in $strace_pid $wm_pid $xvfb_pid; do wait "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

# poll SECONDS COMMAND...: runs COMMAND every 0.1 s until it succeeds; false after SECONDS.
poll() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
}

export QT_QPA_PLATFORM=$platform LC_ALL=C.UTF-8
unset WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS SESSION_MANAGER AT_SPI_BUS_ADDRESS
# As in every desktop session (it holds no bus), for the runs with it.
mkdir -m 700 "$work/runtime" "$work/config"
runtime_modes=(with)
private_dir() { [[ -d $1 && -O $1 ]] && [[ $(stat -c %a "$1") == 700 ]]; }
if private_dir "/run/user/$(id -u)" || private_dir "${HOME:-}"; then
    runtime_modes+=(without)
else
    echo "neither /run/user/$(id -u) nor the home directory is private here: the runs without XDG_RUNTIME_DIR are left out"
fi
runtime_mode() { # with | without
    if [[ $1 == with ]]; then export XDG_RUNTIME_DIR=$work/runtime; else unset XDG_RUNTIME_DIR; fi
}
# In the sanitizer build: LeakSanitizer cannot work under ptrace; the rest of the suite
# looks for leaks.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0
calls=socket,socketpair,connect,bind,listen,accept,accept4,sendto,sendmsg,open,openat,openat2,creat,truncate,rename,renameat,renameat2,unlink,unlinkat,mkdir,mkdirat,link,linkat,symlink,symlinkat,execve,execveat,fork,vfork,clone,clone3

x_socket='' # the X server's socket, on xcb
if [[ $platform == xcb ]]; then
    Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    poll 15 grep -qx '[0-9]\+' "$work/display" || { echo "Xvfb did not start" >&2; exit 1; }
    export DISPLAY=:$(cat "$work/display")
    x_socket=/tmp/.X11-unix/X${DISPLAY#:}
    XDG_CONFIG_HOME=$work/config openbox --sm-disable >"$work/openbox.log" 2>&1 &
    wm_pid=$!
    wm_ready() { wmctrl -m 2>/dev/null | grep -q '^Name: Openbox'; }
    poll 15 wm_ready || { echo "openbox did not start" >&2; exit 1; }
fi

trace() { # name command...
    local name=$1
    shift
    strace -f -qq -e trace="$calls" -o "$work/$name.log" "$@" >"$work/$name.out" 2>&1 || true
    if [[ ! -s $work/$name.log ]]; then
        echo "$name: strace recorded nothing (is ptrace allowed here?)" >&2
        exit 1
    fi
}

# The traced program's own process: the first line of the log is its exec.
traced_pid() { head -1 "$work/$1.log" 2>/dev/null | grep -oE '^[0-9]+'; }

runs=()
for mode in "${runtime_modes[@]}"; do
runtime_mode "$mode"
if [[ $platform == offscreen ]]; then
    name=program-$mode-XDG_RUNTIME_DIR
    strace -f -qq -e trace="$calls" -o "$work/$name.log" "$program" >"$work/$name.out" 2>&1 &
    strace_pid=$!
    poll 30 traced_pid "$name" >/dev/null || { echo "the program did not start" >&2; exit 1; }
    sleep 3
    kill -TERM "$(traced_pid "$name")" 2>/dev/null || true
    wait "$strace_pid" || true
    strace_pid=''
    random=random-$mode-XDG_RUNTIME_DIR
    trace "$random" "$driver" --events 3000 --seed 11
    grep -q "every rule held" "$work/$random.out" || { echo "the random-use run failed:" >&2; cat "$work/$random.out" >&2; exit 1; }
    runs+=("$name" "$random")
else
    name=program-$mode-XDG_RUNTIME_DIR
    strace -f -qq -e trace="$calls" -o "$work/$name.log" "$program" >"$work/$name.out" 2>&1 &
    strace_pid=$!
    poll 30 traced_pid "$name" >/dev/null || { echo "the program did not start" >&2; exit 1; }
    pid=$(traced_pid "$name")
    windows() { xdotool search --onlyvisible --pid "$pid" 2>/dev/null | grep -c . || true; }
    at_least() { (($(windows) >= $1)); }
    poll 60 at_least 1 || { echo "the program showed no window:" >&2; cat "$work/$name.out" >&2; exit 1; }
    main=$(xdotool search --onlyvisible --pid "$pid" | head -1)
    # Pages with pictures, text boxes and buttons; a few keys typed into each.
    for key in ctrl+a ctrl+b ctrl+d ctrl+z; do
        xdotool windowactivate --sync "$main" 2>/dev/null || true
        opened=$(windows)
        xdotool key "$key"
        poll 30 at_least $((opened + 1)) || { echo "$key opened no window" >&2; exit 1; }
        xdotool type --delay 5 'show run'
        xdotool key Tab
    done
    # Close whatever is active until the program ends.
    for ((i = 0; i < 40; i++)); do
        kill -0 "$pid" 2>/dev/null || break
        window=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | tail -1 || true)
        [[ -n $window ]] && xdotool windowactivate --sync "$window" key alt+F4 2>/dev/null || true
        sleep 0.2
    done
    if kill -0 "$pid" 2>/dev/null; then
        echo "the program did not end once every window was closed" >&2
        kill -TERM "$pid"
        exit 1
    fi
    wait "$strace_pid" || true
    strace_pid=''
    runs+=("$name")
fi
done

status=0
for name in "${runs[@]}"; do
    log=$work/$name.log
    first=$(traced_pid "$name")
    # A call that failed changed nothing; keep the ones that succeeded.
    ok() { grep -v ' = -1 '; }
    sockets=$(grep -E '^[0-9]+ +(socket|socketpair|connect|bind|listen|accept4?|sendto|sendmsg)\(' "$log" | ok || true)
    if [[ -n $x_socket ]]; then
        # The toolkit's connection to the X server: a local socket, connected to the
        # display's, and what is sent on it.
        x_fds=$(grep -E "^[0-9]+ +connect\(([0-9]+), \{sa_family=AF_UNIX, sun_path=@?\"$x_socket\"\}" <<<"$sockets" |
            sed -E 's/^[0-9]+ +connect\(([0-9]+),.*/\1/' | sort -u || true)
        sockets=$(grep -vE '^[0-9]+ +socket\(AF_UNIX, ' <<<"$sockets" |
            grep -vE "^[0-9]+ +connect\([0-9]+, \{sa_family=AF_UNIX, sun_path=@?\"$x_socket\"\}" || true)
        for fd in $x_fds; do
            sockets=$(grep -vE "^[0-9]+ +(sendmsg|sendto)\($fd, " <<<"$sockets" || true)
        done
    fi
    writes=$(grep -E '^[0-9]+ +(open|openat|openat2|creat)\(' "$log" | grep -E 'O_WRONLY|O_RDWR|O_CREAT|O_TRUNC|O_APPEND|creat\(' | ok || true)
    changes=$(grep -E '^[0-9]+ +(truncate|rename|renameat2?|unlink|unlinkat|mkdir|mkdirat|link|linkat|symlink|symlinkat)\(' "$log" | ok || true)
    # Another program: any exec but the traced program's own first one, tried or done; any
    # new process (a clone without CLONE_THREAD, a fork).
    programs=$(grep -E '^[0-9]+ +(execve|execveat)\(' "$log" | tail -n +2 || true)
    processes=$(grep -E '^[0-9]+ +(fork|vfork|clone|clone3)\(' "$log" | grep -v 'CLONE_THREAD' | ok || true)
    opened=$(grep -cE '^[0-9]+ +(open|openat|openat2)\(' "$log" || true)
    if [[ -n $sockets || -n $writes || -n $changes || -n $programs || -n $processes ]]; then
        echo "$name ($platform): something leaves the program:"
        printf '%s\n' "$sockets" "$writes" "$changes" "$programs" "$processes" | grep . | head -20
        status=1
    else
        echo "$name ($platform): no socket${x_socket:+ but the X connection}, no file opened for writing or changed," \
            "no program started ($opened files opened to read; process $first)"
    fi
done
if ((status == 0)); then echo "1 passed, 0 failed"; else echo "0 passed, 1 failed"; fi
exit $status
