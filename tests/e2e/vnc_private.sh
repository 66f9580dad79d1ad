#!/usr/bin/env bash
# By default the headless mode of scripts/run (lg_serve_headless in scripts/lib.sh) serves
# the screen to the user who started it and to no other account of the machine: over a
# Unix socket in a directory only that user can open, no TCP port at all; the X server
# behind it admits only holders of its cookie; the desktop has no menu that could start a
# program. The user's own viewer, through the forward the mode prints, sees the screen; the
# session ends when the program's last window is closed, not its main window.
#
# Usage: vnc_private.sh PATH/TO/labguide
# Runs as root, to act as another local account (nobody, through setpriv).
# Exit status: 0 passed, 1 a check failed, 77 skipped (not root, or a tool missing).
set -euo pipefail

readonly MAIN_TITLE='云帆学苑岚溪校区' PAGE_TITLE='思科与华为'
readonly POLL_SECONDS=15
# shellcheck source=tests/e2e/vnc_lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/vnc_lib.sh"
if ((EUID != 0)); then
    echo "SKIP: acting as another local account needs root (CI runs the tests as root)"
    exit 77
fi
vnc_prepare "${1:?usage: vnc_private.sh PATH/TO/labguide}" \
    setpriv socat ss vncsnapshot identify xdotool xwininfo xdpyinfo wmctrl

step "the screen is served on a Unix socket in a directory of this user's only, and on no TCP port"
serve
socket=$(sed -n 's/^==>     ssh -L [0-9]*:\(\/[^ ]*\) .*/\1/p' "$private/server.log")
[[ -n $socket ]] || fail "the headless mode prints no SSH line that forwards a socket"
[[ -S $socket ]] || fail "the SSH line names $socket, which is no socket"
[[ $(dirname "$socket") == "$session" ]] || fail "the socket $socket is not in the mode's own directory $session"
[[ $(stat -c '%a %u' "$session") == "700 $EUID" ]] || fail "$session is not this user's alone: $(stat -c '%A %U' "$session")"
ok "ssh -L ...:$socket, in a directory of mode 700"
listeners=$(tcp_listeners)
[[ -z $listeners ]] || fail "the headless mode listens on TCP: $listeners"
ok "no TCP listener"

step "this user's viewer, through the forward, sees the screen without a password"
port=$(free_port 5931)
socat "TCP-LISTEN:$port,bind=127.0.0.1,reuseaddr,fork" "UNIX-CONNECT:$socket" 2>"$private/socat.log" &
forward_pid=$!
poll "the forward listens" security_types 127.0.0.1 "$port" >/dev/null
size=$(snapshot 127.0.0.1 "$port" '' "$private/own.jpg") || fail "the viewer got no picture: $(cat "$private/snapshot.log")"
[[ $size == 1280x800 ]] || fail "the viewer sees a ${size} screen, not 1280x800"
ok "a 1280x800 picture"
kill "$forward_pid"
wait "$forward_pid" 2>/dev/null || true

step "another account can neither open the socket nor talk to the X server"
as_other socat -u /dev/null "UNIX-CONNECT:$socket" 2>"$private/other.log" && fail "nobody connected to $socket"
grep -q 'Permission denied' "$private/other.log" || fail "nobody's connection failed otherwise: $(cat "$private/other.log")"
ok "the socket: Permission denied"
as_other xdpyinfo -display "$SCREEN_DISPLAY" >"$private/other.log" 2>&1 && fail "nobody opened display $SCREEN_DISPLAY"
grep -q 'Authorization required' "$private/other.log" || fail "nobody's X connection failed otherwise: $(cat "$private/other.log")"
ok "display $SCREEN_DISPLAY: Authorization required"
export DISPLAY=$SCREEN_DISPLAY XAUTHORITY=$session/Xauthority
xdpyinfo >/dev/null || fail "this user cannot open display $DISPLAY with the mode's cookie"
ok "this user, with the cookie, can"

step "no menu on the desktop: right or middle click on it opens nothing"
# The windows shown on the screen: mapped children of the root window.
shown() {
    local id
    for id in $(xwininfo -root -children | awk '/^ +0x/ { print $1 }'); do
        if xwininfo -id "$id" 2>/dev/null | grep -q 'Map State: IsViewable'; then echo "$id"; fi
    done
}
has_main_window() { xdotool search --onlyvisible --name "^$MAIN_TITLE\$" >/dev/null 2>&1; }
poll "the main window is shown" has_main_window
before=$(shown)
xdotool mousemove 3 797 # the bottom-left corner: the main window is centred
[[ $(xdotool getmouselocation --shell | sed -n 's/^WINDOW=//p') == "$(xwininfo -root | awk '/Window id:/ { print $4 }' | xargs printf '%d')" ]] ||
    fail "the pointer at (3,797) is not over the desktop"
# The window manager handles events in order: once it has carried out a request sent
# after a click, it has handled the click.
window_manager_sync() {
    local desktops
    desktops=$(xdotool get_num_desktops)
    xdotool set_num_desktops $((desktops + 1))
    desktops_are() { [[ $(xdotool get_num_desktops) == "$1" ]]; }
    poll "the window manager handles a request" desktops_are $((desktops + 1))
    xdotool set_num_desktops "$desktops"
    poll "the window manager handles a request" desktops_are "$desktops"
}
for button in 3 2; do
    xdotool click "$button"
    window_manager_sync
    after=$(shown)
    if [[ $after != "$before" ]]; then
        new=$(comm -13 <(sort <<<"$before") <(sort <<<"$after"))
        fail "a click of button $button on the desktop showed: $(for id in $new; do xwininfo -id "$id" | sed -n 2p; done)"
    fi
done
ok "nothing shown"

step "closing the main window leaves the session up while a page is open; closing the last ends it"
main=$(xdotool search --onlyvisible --name "^$MAIN_TITLE\$" | head -n1)
xdotool windowactivate --sync "$main" key ctrl+a
has_page() { xdotool search --onlyvisible --name "^$PAGE_TITLE\$" >/dev/null 2>&1; }
poll "the page \"$PAGE_TITLE\" opens" has_page
page=$(xdotool search --onlyvisible --name "^$PAGE_TITLE\$" | head -n1)
wmctrl -i -c "$(printf '0x%x' "$main")"
main_gone() { ! has_main_window; }
poll "the main window closes" main_gone
kill -0 "$server_pid" 2>/dev/null || fail "the session ended with the main window, while a page was open"
[[ -S $socket ]] || fail "the socket is gone while a page is open"
ok "still served"
wmctrl -i -c "$(printf '0x%x' "$page")"
server_ended() { ! kill -0 "$server_pid" 2>/dev/null; }
poll "the session ends with the last window" server_ended
status=0
wait "$server_pid" || status=$?
server_pid=''
((status == 0)) || fail "the headless mode ended with status $status"
[[ ! -e $session ]] || fail "$session is left behind"
ok "ended with status 0; X server, window manager and VNC server gone with the private directory"

echo "vnc private: all checks passed"
