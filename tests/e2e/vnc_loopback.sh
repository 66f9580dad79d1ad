#!/usr/bin/env bash
# The headless mode of scripts/run (lg_serve_headless in scripts/lib.sh) serves the screen
# to this machine only: by default its VNC port answers on the loopback interface and on
# no other address of this machine; it refuses to listen on the network without a
# password; with one it listens there, asks every viewer for the password, and the
# password shows on no process's command line or environment.
#
# Usage: vnc_loopback.sh PATH/TO/labguide
# Exit status: 0 passed, 1 a check failed, 77 skipped (Xvfb, openbox or x11vnc missing).
set -euo pipefail

program=${1:?usage: vnc_loopback.sh PATH/TO/labguide}
for tool in Xvfb openbox x11vnc; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is not installed (scripts/test installs it)"
        exit 77
    fi
done
[[ -x $program ]] || { echo "FAIL: no program at $program" >&2; exit 1; }
# shellcheck source=scripts/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib.sh"

unset DISPLAY WAYLAND_DISPLAY LABGUIDE_VNC_LISTEN LABGUIDE_VNC_PASSWORD
work=$(mktemp -d)
server_pid=''
stop_server() {
    [[ -n $server_pid ]] || return 0
    kill -TERM "$server_pid" 2>/dev/null || true
    wait "$server_pid" 2>/dev/null || true
    server_pid=''
}
cleanup() {
    local status=$?
    stop_server
    if ((status != 0)) && [[ -s $work/server.log ]]; then
        echo "--- headless mode output:"
        cat "$work/server.log"
    fi
    rm -rf "$work"
    exit "$status"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

step() { printf 'check: %s\n' "$*"; }
ok() { printf '  ok: %s\n' "$*"; }
fail() {
    printf 'FAIL: %s\n' "$*" >&2
    exit 1
}

# answers HOST PORT: true when a TCP connection to HOST:PORT is accepted.
answers() {
    timeout 5 bash -c 'exec 3<>"/dev/tcp/$1/$2"' _ "$1" "$2" 2>/dev/null
}

# security_types HOST PORT: the RFB security types the server offers, as decimal numbers
# (1 none, 2 VNC password), after the version handshake.
security_types() {
    timeout 5 bash -c '
        exec 3<>"/dev/tcp/$1/$2"
        IFS= read -r -n 12 version <&3
        [[ $version == "RFB 003."* ]] || { echo "no RFB greeting: $version" >&2; exit 1; }
        printf "RFB 003.008\n" >&3
        count=$(head -c 1 <&3 | od -An -tu1 | tr -d " ")
        head -c "$count" <&3 | od -An -tu1' _ "$1" "$2"
}

# The addresses of this machine that are not loopback ones, IPv4 and IPv6.
mapfile -t outside < <(hostname -I 2>/dev/null | tr ' ' '\n' | grep -v -e '^$' -e '^127\.' -e '^::1$' -e '^fe80:' || true)

# A port that nothing answers on yet.
port=''
for ((p = 5921; p < 5999; ++p)); do
    if ! answers 127.0.0.1 "$p" && ! answers ::1 "$p"; then
        port=$p
        break
    fi
done
[[ -n $port ]] || fail "no free port between 5921 and 5999"
export LABGUIDE_VNC_PORT=$port

# serve [VAR=VALUE...]: starts the headless mode in the background with these settings and
# waits until it says it is serving (it does so once its port answers).
serve() {
    (
        for setting in "$@"; do export "${setting?}"; done
        lg_serve_headless "$program"
    ) >"$work/server.log" 2>&1 &
    server_pid=$!
    local deadline=$((SECONDS + 30))
    until grep -q '^==> serving the screen' "$work/server.log"; do
        kill -0 "$server_pid" 2>/dev/null || fail "the headless mode ended before it served the screen"
        ((SECONDS < deadline)) || fail "the headless mode does not serve the screen within 30 s"
        sleep 0.2
    done
    answers 127.0.0.1 "$port" || fail "port $port does not answer on 127.0.0.1"
}

step "by default, the VNC port answers on the loopback interface only"
serve
ok "127.0.0.1:$port answers"
if answers ::1 "$port"; then ok "[::1]:$port answers"; fi
grep -q "ssh -L $port:localhost:$port " "$work/server.log" || fail "the headless mode does not say how to tunnel through SSH"
ok "says how to connect through an SSH tunnel"
if ((${#outside[@]} == 0)); then
    echo "  note: this machine has no non-loopback address; that half is not checked"
fi
for address in "${outside[@]}"; do
    ! answers "$address" "$port" || fail "port $port answers on $address, an address other machines can reach"
    ok "nothing answers on $address:$port"
done
stop_server
! answers 127.0.0.1 "$port" || fail "port $port still answers after the headless mode ended"
ok "stopped: the port is closed"

step "opening the port to the network without a password is refused"
status=0
(
    export LABGUIDE_VNC_LISTEN=0.0.0.0
    lg_serve_headless "$program"
) >"$work/refused.log" 2>&1 || status=$?
((status != 0)) || fail "the headless mode ran with LABGUIDE_VNC_LISTEN=0.0.0.0 and no password"
grep -q LABGUIDE_VNC_PASSWORD "$work/refused.log" || fail "the refusal does not name LABGUIDE_VNC_PASSWORD: $(cat "$work/refused.log")"
! answers 127.0.0.1 "$port" || fail "port $port answers although the headless mode refused to start"
ok "refused, nothing listens"

step "with a password it listens on the network and asks every viewer for it"
password=$(printf 'v%07d' $((RANDOM * RANDOM % 10000000)))
serve LABGUIDE_VNC_LISTEN=0.0.0.0 LABGUIDE_VNC_PASSWORD="$password"
for address in 127.0.0.1 "${outside[@]}"; do
    types=$(security_types "$address" "$port") || fail "no RFB handshake on $address:$port"
    [[ $(echo $types) == 2 ]] || fail "$address:$port offers the security types ($types), not the VNC password alone"
    ok "$address:$port asks for the VNC password"
done
ps -eo args= >"$work/commands"
! grep -qF -- "$password" "$work/commands" || fail "the password shows on a command line: $(grep -F -- "$password" "$work/commands")"
for environ in /proc/[0-9]*/environ; do
    if grep -qaF -- "$password" "$environ" 2>/dev/null; then
        pid=${environ#/proc/}
        pid=${pid%/environ}
        fail "process $pid ($(tr '\0' ' ' <"/proc/$pid/cmdline")) has the password in its environment"
    fi
done
ok "the password is on no command line and in no started program's environment"
stop_server

echo "vnc listener: all checks passed"
