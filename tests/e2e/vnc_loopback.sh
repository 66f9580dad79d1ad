#!/usr/bin/env bash
# With LABGUIDE_VNC_LISTEN the headless mode of scripts/run (lg_serve_headless in
# scripts/lib.sh) serves the screen on TCP: on exactly the address given and nowhere else,
# always with a password, LABGUIDE_VNC_PASSWORD or one made at random and printed once; the
# password works, a wrong one does not, and it shows on no process's command line or
# environment. An address x11vnc cannot listen on is refused at once, before anything runs.
#
# Usage: vnc_loopback.sh PATH/TO/labguide
# Exit status: 0 passed, 1 a check failed, 77 skipped (a tool missing).
set -euo pipefail

# shellcheck source=tests/e2e/vnc_lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/vnc_lib.sh"
vnc_prepare "${1:?usage: vnc_loopback.sh PATH/TO/labguide}" ss vncsnapshot identify

port=$(free_port 5921)
export LABGUIDE_VNC_PORT=$port

# This machine's addresses other than the loopback ones, as scripts/run finds them.
read -ra own <<<"$(hostname -I 2>/dev/null || true)"
((${#own[@]} > 0)) || echo "  note: this machine has no address besides loopback; that case is left out"

# Each case: the value of LABGUIDE_VNC_LISTEN, the password given ('-': none, one is
# made), and exactly the sockets x11vnc must listen on.
cases=(
    "localhost|-|127.0.0.1:$port [::1]:$port"
    "::1|-|[::1]:$port"
    "127.0.0.2|-|127.0.0.2:$port"
    "0.0.0.0|Kx7vQ2pm|0.0.0.0:$port"
)
for address in "${own[@]}"; do
    if [[ $address == *:* ]]; then cases+=("$address|-|[$address]:$port"); else cases+=("$address|-|$address:$port"); fi
done

for case in "${cases[@]}"; do
    IFS='|' read -r listen given expected <<<"$case"
    step "LABGUIDE_VNC_LISTEN=$listen$([[ $given != - ]] && echo ' with LABGUIDE_VNC_PASSWORD')"
    if [[ $given == - ]]; then
        serve LABGUIDE_VNC_LISTEN="$listen"
        [[ $PASSWORD =~ ^[A-Za-z0-9]{8}$ ]] || fail "no password of 8 letters and digits printed: \"$PASSWORD\""
        password=$PASSWORD
    else
        serve LABGUIDE_VNC_LISTEN="$listen" LABGUIDE_VNC_PASSWORD="$given"
        [[ -z $PASSWORD ]] || fail "a password was made although LABGUIDE_VNC_PASSWORD was given"
        password=$given
    fi
    listeners=$(tcp_listeners | xargs)
    [[ $listeners == "$(tr ' ' '\n' <<<"$expected" | sort | xargs)" ]] ||
        fail "listens on ($listeners), not on ($expected)"
    ok "listens on $expected, and nowhere else"
    for socket in $expected; do
        host=${socket%:*}
        host=${host#[}
        host=${host%]}
        [[ $host == 0.0.0.0 ]] && host=127.0.0.1
        types=$(security_types "$host" "$port") || fail "no RFB handshake on $socket"
        [[ $types == 2 ]] || fail "$socket offers the security types ($types), not the VNC password alone"
    done
    ok "asks every viewer for the password"
    if [[ $listen != *:* ]]; then # the viewer used speaks IPv4 only
        host=$listen
        [[ $host == localhost || $host == 0.0.0.0 ]] && host=127.0.0.1
        size=$(snapshot "$host" "$port" "$password" "$private/shot.jpg") ||
            fail "a viewer with the password got no picture: $(cat "$private/snapshot.log")"
        [[ $size == 1280x800 ]] || fail "the viewer sees a ${size} screen, not 1280x800"
        wrong=$(tr 'A-Za-z2-9' 'N-ZA-Mn-za-m6-92-5' <<<"$password") # every character another
        ! snapshot "$host" "$port" "$wrong" "$private/shot.jpg" >/dev/null ||
            fail "a viewer with a wrong password ($wrong) got a picture"
        ok "a viewer with the password sees the 1280x800 screen; with a wrong one, nothing"
    fi
    ps -eo args= >"$private/commands"
    ! grep -qF -- "$password" "$private/commands" ||
        fail "the password shows on a command line: $(grep -F -- "$password" "$private/commands")"
    for pid in $(session_pids); do
        if grep -qaF -- "$password" "/proc/$pid/environ" 2>/dev/null; then
            fail "process $pid ($(tr '\0' ' ' <"/proc/$pid/cmdline")) has the password in its environment"
        fi
    done
    ok "the password is on no command line and in no started program's environment"
    stop_server
    [[ -z $(find "$work/tmp" -mindepth 1) ]] || fail "the headless mode left files behind: $(find "$work/tmp" -mindepth 1)"
done

step "what x11vnc cannot listen on is refused at once, before anything starts"
refused=(198.51.100.7 127.0.0.256 1.2.3 my-laptop 127.0.0.1:5900 fe80::1 '0.0.0.0/0')
for listen in "${refused[@]}"; do
    [[ " ${own[*]} " != *" $listen "* ]] || continue
    status=0
    (
        export LABGUIDE_VNC_LISTEN=$listen
        lg_serve_headless "$program"
    ) >"$private/refused.log" 2>&1 || status=$?
    ((status != 0)) || fail "LABGUIDE_VNC_LISTEN=$listen was taken"
    grep -qF "LABGUIDE_VNC_LISTEN=$listen is not an address" "$private/refused.log" ||
        fail "LABGUIDE_VNC_LISTEN=$listen: not the refusal expected: $(cat "$private/refused.log")"
    [[ -z $(find "$work/tmp" -mindepth 1) ]] || fail "LABGUIDE_VNC_LISTEN=$listen: something was started"
done
ok "refused: ${refused[*]}"

echo "vnc listener: all checks passed"
