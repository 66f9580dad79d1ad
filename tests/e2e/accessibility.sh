#!/usr/bin/env bash
# End-to-end test of what a screen reader finds: the real program in its own Xvfb under
# openbox, on a private session bus with the accessibility bus (AT-SPI) started, read from
# the tree and the events screen readers read (tests/e2e/heard.py): the windows' roles and
# names, the find window's controls, its count and its results, and a page opened from it.
#
# Usage: accessibility.sh PATH/TO/labguide
# Exit status: 0 all checks passed, 1 a check failed, 77 skipped (a tool is missing).
set -euo pipefail

# shellcheck source=tests/e2e/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_on_private_bus "$@"

program=${1:?usage: accessibility.sh PATH/TO/labguide}
readonly POLL_SECONDS=20

e2e_require Xvfb openbox xdotool
[[ -x $program ]] || { echo "FAIL: no program at $program" >&2; exit 1; }

export QT_QPA_PLATFORM=xcb
e2e_prepare
e2e_start_display 1280x1024
e2e_start_accessibility

"$program" >"$work/program.log" 2>&1 &
app_pid=$!
expect_running=1
"$PYTHON" "$(dirname "${BASH_SOURCE[0]}")/heard.py"
echo "accessibility: all checks passed"
