# Sourced by the tests of scripts/run's headless mode (lg_serve_headless in scripts/lib.sh):
# starts the mode in the background as scripts/run would, and reads back what it serves.
#
# A script calls vnc_prepare PROGRAM TOOL... (exit 77 when a tool is missing), then serve
# with the settings of each case, and stop_server. What the mode prints goes to
# $private/server.log, shown when the script fails.
# shellcheck shell=bash
# shellcheck disable=SC2016 # the scripts of bash -c take their arguments as $1, $2

# shellcheck source=tests/e2e/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
# shellcheck source=scripts/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib.sh"

# vnc_prepare PROGRAM TOOL...: the checks, and the scratch directories: $work, open to
# every account like /tmp, with $work/tmp (sticky, mode 1777) as the mode's TMPDIR, so that
# only the mode's own directory stands between another account and its files; and
# $private (mode 700) for this script's own files.
vnc_prepare() {
    program=$1
    shift
    e2e_require Xvfb openbox x11vnc "$@"
    [[ -x $program ]] || fail "no program at $program"
    unset DISPLAY WAYLAND_DISPLAY XAUTHORITY LABGUIDE_VNC_LISTEN LABGUIDE_VNC_PASSWORD LABGUIDE_VNC_PORT
    export LC_ALL=C.UTF-8
    work=$(mktemp -d)
    chmod 755 "$work"
    mkdir -m 1777 "$work/tmp"
    mkdir -m 700 "$work/private"
    private=$work/private
    export TMPDIR=$work/tmp
    server_pid=''
    trap vnc_cleanup EXIT
    trap 'exit 1' INT TERM HUP
}

vnc_cleanup() {
    local status=$?
    stop_server
    if ((status != 0)) && [[ -s $private/server.log ]]; then
        echo "--- headless mode output:"
        cat "$private/server.log"
    fi
    rm -rf "$work"
    exit "$status"
}

# serve [VAR=VALUE...]: starts the headless mode with these settings and waits until it
# says it serves the screen (it does once x11vnc answers). Sets session (the mode's private
# directory), SCREEN_DISPLAY and, when the mode printed one, PASSWORD.
# shellcheck disable=SC2120 # the settings are optional
serve() {
    (
        for setting in "$@"; do export "${setting?}"; done
        lg_serve_headless "$program"
    ) >"$private/server.log" 2>&1 &
    server_pid=$!
    local deadline=$((SECONDS + 30))
    until grep -q '^==> screen .*(display :[0-9]*)' "$private/server.log"; do
        kill -0 "$server_pid" 2>/dev/null || fail "the headless mode ended before it served the screen"
        ((SECONDS < deadline)) || fail "the headless mode does not serve the screen within 30 s"
        sleep 0.2
    done
    session=$(find "$work/tmp" -mindepth 1 -maxdepth 1 -name 'labguide-vnc.*')
    [[ -d $session ]] || fail "no private directory of the headless mode in $work/tmp"
    # shellcheck disable=SC2034 # for the scripts that source this
    SCREEN_DISPLAY=$(sed -n 's/^==> screen .*(display \(:[0-9]*\)).*/\1/p' "$private/server.log")
    # shellcheck disable=SC2034
    PASSWORD=$(sed -n 's/^==> VNC password, made for this session.*: //p' "$private/server.log")
}

stop_server() {
    [[ -n $server_pid ]] || return 0
    kill -TERM "$server_pid" 2>/dev/null || true
    wait "$server_pid" 2>/dev/null || true
    server_pid=''
}

# The process ids of the headless mode: its shell and everything it started.
session_pids() {
    local table pids=("$server_pid") i=0
    table=$(ps -eo pid=,ppid=)
    while ((i < ${#pids[@]})); do
        mapfile -t -O "${#pids[@]}" pids < <(awk -v parent="${pids[i]}" '$2 == parent { print $1 }' <<<"$table")
        ((++i))
    done
    printf '%s\n' "${pids[@]}"
}

# The TCP sockets that the headless mode's processes listen on, as ADDRESS:PORT (ss's
# notation: [::1]:5900), sorted, one a line.
tcp_listeners() {
    local pids pattern
    pids=$(session_pids | paste -sd '|')
    pattern="pid=($pids),"
    ss -Hltnp | awk -v pattern="$pattern" '$0 ~ pattern { print $4 }' | sort -u
}

# security_types HOST PORT: the RFB security types a viewer is offered, as decimal numbers
# (1 none, 2 VNC password), after the version handshake. Run by another account too.
security_types() {
    timeout 5 bash -c '
        exec 3<>"/dev/tcp/$1/$2"
        IFS= read -r -n 12 version <&3
        [[ $version == "RFB 003."* ]] || { echo "no RFB greeting: $version" >&2; exit 1; }
        printf "RFB 003.008\n" >&3
        count=$(head -c 1 <&3 | od -An -tu1 | tr -d " ")
        ((count > 0)) || { echo "the server refuses the connection" >&2; exit 1; }
        head -c "$count" <&3 | od -An -tu1 | xargs' _ "$1" "$2"
}

# snapshot HOST PORT PASSWORD FILE: what a VNC viewer at HOST:PORT sees, given PASSWORD
# (empty: none asked), saved to FILE; prints its size (WIDTHxHEIGHT). Fails when the viewer
# is turned away.
snapshot() {
    local options=()
    if [[ -n $3 ]]; then
        x11vnc -storepasswd "$3" "$private/viewer.passwd" >/dev/null 2>&1 || fail "x11vnc -storepasswd failed"
        options=(-passwd "$private/viewer.passwd")
    fi
    rm -f "$4"
    timeout 20 vncsnapshot -quiet "${options[@]}" "$1::$2" "$4" </dev/null >"$private/snapshot.log" 2>&1 || return 1
    [[ -s $4 ]] || return 1
    identify -format '%wx%h' "$4"
}

# as_other COMMAND...: runs COMMAND as the account nobody, with none of this shell's
# environment but PATH and the display it is given.
as_other() {
    (cd / && setpriv --reuid="$(id -u nobody)" --regid="$(id -g nobody)" --clear-groups \
        env -i PATH=/usr/bin:/bin "$@")
}

# free_port FROM: the first port from FROM on that nothing answers on, over IPv4 or IPv6.
free_port() {
    local port
    for ((port = $1; port < $1 + 100; ++port)); do
        if ! timeout 2 bash -c 'exec 3<>"/dev/tcp/127.0.0.1/$1"' _ "$port" 2>/dev/null &&
            ! timeout 2 bash -c 'exec 3<>"/dev/tcp/::1/$1"' _ "$port" 2>/dev/null; then
            echo "$port"
            return 0
        fi
    done
    fail "no free port from $1 to $(($1 + 99))"
}
