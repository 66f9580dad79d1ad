#!/bin/sh
# Every benchmark in one go, printing the figures recorded in bench/README.md: the
# in-process ones on Qt's offscreen platform and on X11 (xcb), under a private Xvfb
# without a window manager, started here whether or not a display is set, so that the
# figures do not depend on the desktop it runs on.
#
#   bench/run.sh [BUILD_DIR]       (default: build)
#
# About 25 minutes, most of it the memory benchmark's 1000 open/close cycles of every page
# on xcb; LABGUIDE_BENCH_CYCLES=200 brings it to about 7.
#
# Run it on an otherwise idle machine: the figures are times and resident sets.
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../build}
run() { "$@" 2>&1 | grep -v -e '^QStandardPaths:' || true; }

xvfb=
if command -v Xvfb >/dev/null 2>&1; then
    fifo=$(mktemp -u)
    mkfifo "$fifo"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
    xvfb=$!
    display=$(head -1 "$fifo")
    rm -f "$fifo"
    trap 'kill $xvfb 2>/dev/null; wait $xvfb 2>/dev/null' EXIT INT TERM
    export DISPLAY=":$display"
else
    echo "Xvfb is missing (apt-get install xvfb): the xcb figures are left out"
fi
unset WAYLAND_DISPLAY

both() { # TITLE PROGRAM [ARGS...]
    title=$1
    shift
    echo "== $title, offscreen"
    QT_QPA_PLATFORM=offscreen run "$@"
    echo
    if [ -n "$xvfb" ]; then
        echo "== $title, xcb (Xvfb $DISPLAY)"
        QT_QPA_PLATFORM=xcb run "$@"
        echo
    fi
}

both "page opening: labguide-bench-open" "$build/bench/labguide-bench-open"
both "memory: labguide-bench-memory" "$build/bench/labguide-bench-memory"
both "large paste: labguide-bench-paste" "$build/bench/labguide-bench-paste"
if [ -x "$build/bench/labguide-bench-find" ]; then
    echo "== find window: labguide-bench-find"
    QT_QPA_PLATFORM=offscreen run "$build/bench/labguide-bench-find"
    echo
fi
if [ -x "$build/bench/labguide-bench-handout" ]; then
    echo "== handouts: labguide-bench-handout"
    QT_QPA_PLATFORM=offscreen run "$build/bench/labguide-bench-handout"
    echo
fi
echo "== start-up: bench/startup.sh (its own Xvfb, xcb)"
run "$here/startup.sh" "$build" --pairs 15
