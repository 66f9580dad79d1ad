#!/usr/bin/env bash
# End-to-end test of where windows go and whether every control can still be used, on a
# small screen with a desktop's panels: the real program in its own Xvfb under openbox,
# with a 32-pixel top bar and a 40-pixel taskbar reserving their space (labguide-panels),
# at a given scale. The main window is centred on the free area, frame included; each page
# opened by the given menu keys, and each page its buttons open, has its whole frame on the
# free area, and each of its controls can be scrolled into view with the scroll bars and
# clicked where the accessibility tree (AT-SPI) says it is (tests/e2e/reach.py).
#
# Usage: placement.sh PATH/TO/labguide PATH/TO/labguide-panels WIDTHxHEIGHT SCALE KEY...
# Exit status: 0 all checks passed, 1 a check failed, 77 skipped (a tool is missing).
set -euo pipefail

# shellcheck source=tests/e2e/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_on_private_bus "$@"

program=${1:?usage: placement.sh PATH/TO/labguide PATH/TO/labguide-panels WIDTHxHEIGHT SCALE KEY...}
panels=${2:?usage: placement.sh PATH/TO/labguide PATH/TO/labguide-panels WIDTHxHEIGHT SCALE KEY...}
screen=${3:?usage: placement.sh PATH/TO/labguide PATH/TO/labguide-panels WIDTHxHEIGHT SCALE KEY...}
scale=${4:?usage: placement.sh PATH/TO/labguide PATH/TO/labguide-panels WIDTHxHEIGHT SCALE KEY...}
shift 4
readonly TOP_PANEL=32 BOTTOM_PANEL=40 POLL_SECONDS=20

e2e_require Xvfb openbox xdotool xwininfo xprop wmctrl
[[ -x $program ]] || { echo "FAIL: no program at $program" >&2; exit 1; }
[[ -x $panels ]] || { echo "FAIL: no panels at $panels" >&2; exit 1; }

export QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale
unset QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR QT_ENABLE_HIGHDPI_SCALING
e2e_prepare
e2e_start_display "$screen"
e2e_start_accessibility

step "the panels reserve ${TOP_PANEL} pixels at the top and ${BOTTOM_PANEL} at the bottom of $screen"
"$panels" "$TOP_PANEL" "$BOTTOM_PANEL" >"$work/panels.log" 2>&1 &
helper_pids=$!
panels_ready() { grep -qx ready "$work/panels.log"; }
poll "the panels are mapped" panels_ready
height=${screen#*x}
work_area_is_free() { xprop -root -notype _NET_WORKAREA | grep -q "= 0, $TOP_PANEL, ${screen%x*}, $((height - TOP_PANEL - BOTTOM_PANEL)),"; }
poll "openbox leaves the panels out of the work area" work_area_is_free
ok "$(xprop -root -notype _NET_WORKAREA | cut -d, -f1-4)"

"$program" >"$work/program.log" 2>&1 &
app_pid=$!
expect_running=1
"$PYTHON" "$(dirname "${BASH_SOURCE[0]}")/reach.py" "$scale" "$@"
echo "placement: all checks passed"
