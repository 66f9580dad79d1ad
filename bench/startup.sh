#!/bin/sh
# Start-up of the real program against the bare Qt floor, on a private Xvfb display
# without a window manager.
#
#   bench/startup.sh [BUILD_DIR] [--pairs N]     (default build dir: build, 15 pairs)
#
# Needs Xvfb (Debian package xvfb) and a build with labguide, labguide-bare and
# labguide-bench-startup (cmake --build BUILD_DIR).
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../build}
[ $# -gt 0 ] && shift
command -v Xvfb >/dev/null 2>&1 || { echo "Xvfb is missing: apt-get install xvfb" >&2; exit 2; }
for p in labguide bench/labguide-bare bench/labguide-bench-startup; do
    [ -x "$build/$p" ] || { echo "$build/$p is missing: cmake --build $build" >&2; exit 2; }
done

display=
for n in $(seq 91 140); do
    if [ ! -e /tmp/.X11-unix/X$n ] && [ ! -e /tmp/.X$n-lock ]; then display=$n; break; fi
done
[ -n "$display" ] || { echo "no free X display number between 91 and 140" >&2; exit 2; }

Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; wait $xvfb 2>/dev/null || true' EXIT INT TERM
i=0
while [ ! -e /tmp/.X11-unix/X$display ]; do
    i=$((i + 1)); [ $i -lt 100 ] || { echo "Xvfb did not start" >&2; exit 2; }
    sleep 0.05
done

unset QT_QPA_PLATFORM
export DISPLAY=":$display"
status=0
"$build/bench/labguide-bench-startup" "$@" "$build/labguide" "$build/bench/labguide-bare" || status=$?
exit $status
