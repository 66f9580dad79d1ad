#!/bin/sh
# Runs a command on a private Xvfb display (1280x1024, 24 bits) without a window manager,
# with DISPLAY set to it (and XVFB_PID to the server's process); ends the display afterwards and exits with the command's status.
#
#   bench/onxvfb.sh COMMAND [ARGS...]
set -eu
command -v Xvfb >/dev/null 2>&1 || { echo "Xvfb is missing: apt-get install xvfb" >&2; exit 2; }
fifo=$(mktemp -u)
mkfifo "$fifo"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; wait $xvfb 2>/dev/null || true' EXIT INT TERM
display=$(head -1 "$fifo")
rm -f "$fifo"
[ -n "$display" ] || { echo "Xvfb did not start" >&2; exit 2; }
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
export DISPLAY=":$display" XVFB_PID=$xvfb
status=0
"$@" || status=$?
exit $status
