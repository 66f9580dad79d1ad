#!/bin/sh
# Every benchmark in one go, printing the figures recorded in bench/README.md: the
# in-process ones on Qt's offscreen platform and on X11 (xcb), under a private Xvfb
# without a window manager, started here whether or not a display is set, so that the
# figures do not depend on the desktop it runs on.
#
#   bench/run.sh [BUILD_DIR]       (default: build)
#
# About 50 minutes: the memory benchmark's 1000 open/close cycles of every page on xcb
# (LABGUIDE_BENCH_CYCLES=200 saves about 15 minutes), and the pages opened by keys as the X
# server sees them, every page in three fresh programs, with the keys 1.5 s after the start
# and at once (about 20 minutes). LABGUIDE_BENCH_INSTRUCTIONS=1 adds the instruction counts
# of every page's first and warm openings under callgrind (about 40 minutes more).
#
# Run it on an otherwise idle machine: the figures are times and resident sets. Each X
# figure is printed beside the program's own CPU time, which the load does not change.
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
[ -x "$build/bench/labguide-bench-find" ] && both "find window: labguide-bench-find" "$build/bench/labguide-bench-find"
[ -x "$build/bench/labguide-bench-practice" ] && both "practice window: labguide-bench-practice" "$build/bench/labguide-bench-practice"
if [ -x "$build/bench/labguide-bench-handout" ]; then
    echo "== handouts: labguide-bench-handout"
    QT_QPA_PLATFORM=offscreen run "$build/bench/labguide-bench-handout"
    echo
fi
echo "== start-up: bench/startup.sh (its own Xvfb, xcb): until mapped (the old measure) and until fully drawn"
run "$here/startup.sh" "$build" --pairs 15
echo
if [ -n "$xvfb" ] && [ -x "$build/bench/labguide-bench-xopen" ]; then
    echo "== pages opened by keys, as the X server sees them: labguide-bench-xopen, keys 1.5 s after the start"
    run "$build/bench/labguide-bench-xopen" --after-ms 1500 "$build/labguide"
    echo
    echo "== the same, each key the instant the window has the keyboard"
    run "$build/bench/labguide-bench-xopen" --after-ms 0 "$build/labguide"
    echo
    if [ "${LABGUIDE_BENCH_INSTRUCTIONS:-0}" = 1 ]; then
        echo "== instructions of first and warm openings: bench/xopen-instructions.sh (callgrind)"
        run "$here/xopen-instructions.sh" "$build"
    fi
fi
