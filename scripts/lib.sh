# shellcheck shell=bash disable=SC2034
# Shared by scripts/run, scripts/test and scripts/check-package: the Debian packages this program needs, how to
# install the missing ones, and how to configure and build into build/.
# Source it from a bash script that runs with `set -euo pipefail`.

LABGUIDE_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
LABGUIDE_BUILD=$LABGUIDE_ROOT/build

# To build and run. qt6-base-dev needs the GL headers for find_package(Qt6 ... Gui), and
# not every release pulls them in; qt6-qpa-plugins holds the xcb and VNC platforms;
# qt6-translations-l10n Qt's own texts (menus, dialogs) in Chinese; the XTEST and DAMAGE
# headers are for the benchmarks that watch the program from the X server; the Xlib headers
# for making Xlib drop its records of past requests when the last page closes.
LABGUIDE_BUILD_PACKAGES=(
    cmake ninja-build g++ qt6-base-dev qt6-qpa-plugins libgl-dev libxcb1-dev libx11-dev
    libxcb-xtest0-dev libxcb-damage0-dev
    fonts-wqy-zenhei fonts-arphic-gbsn00lp fonts-arphic-uming
    fonts-inconsolata # the Latin face of the texts in printed handouts
    qt6-translations-l10n
    fonts-dejavu-core # the practice console's Latin letters: l, 1, I, |, 0 and O all differ
)
# Additionally, for the end-to-end tests and screenshots: a virtual X server, a window
# manager and the X tools that drive and inspect the windows; strace for the check that
# nothing leaves the program; valgrind for the check that scripts/memcheck-pages finds a
# leak; for the checks of the headless mode a VNC viewer that saves
# what it sees, a forwarder of sockets, and ss to list listening sockets.
LABGUIDE_TEST_PACKAGES=(xvfb xdotool x11-utils openbox wmctrl imagemagick strace x11vnc vncsnapshot socat iproute2 valgrind)
LABGUIDE_TEST_PACKAGES+=(poppler-utils) # pdftotext, pdfimages: the handouts read back
LABGUIDE_TEST_PACKAGES+=(dbus-daemon at-spi2-core python3-pyatspi) # the tree screen readers read (AT-SPI)
# For scripts/run without a display: a virtual X server, a window manager for the windows'
# frames, and a VNC server that can listen on a Unix socket.
LABGUIDE_HEADLESS_PACKAGES=(xvfb openbox x11vnc)
# For scripts/check-package: dpkg-shlibdeps (for CPack), lintian, the validators of the
# desktop entry and the metainfo, and an X server to start the installed program on.
LABGUIDE_PACKAGE_PACKAGES=(dpkg-dev lintian appstream desktop-file-utils xvfb xdotool)

lg_say() { printf '==> %s\n' "$*"; }
lg_die() { printf 'error: %s\n' "$*" >&2; exit 1; }

# Prints the packages among the arguments that dpkg does not have installed.
lg_missing_packages() {
    local pkg status
    for pkg in "$@"; do
        status=$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true)
        [[ $status == *" installed" ]] || printf '%s\n' "$pkg"
    done
}

# Installs whichever of the given packages are missing: directly as root, through
# `sudo -n` where that works without a password, otherwise stops and says what to run.
lg_install_packages() {
    if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
        lg_say "not a Debian-based system: make sure these (or their equivalents) are installed: $*"
        return 0
    fi
    local missing
    mapfile -t missing < <(lg_missing_packages "$@")
    ((${#missing[@]} == 0)) && return 0

    local sudo=()
    if ((EUID != 0)); then
        if command -v sudo >/dev/null && sudo -n true 2>/dev/null; then
            sudo=(sudo -n)
        else
            lg_die "missing packages: ${missing[*]}
Install them, then run this script again:
    sudo apt-get install ${missing[*]}"
        fi
    fi
    lg_say "installing missing packages: ${missing[*]}"
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y --no-install-recommends "${missing[@]}" </dev/null
}

# lg_source_date_epoch: exports SOURCE_DATE_EPOCH, the date of the last commit, unless the
# environment sets it or this is no git checkout. rcc dates the resources built into the
# program by it, and CPack the files of the package: builds of the same commit then
# carry the same dates, whenever and wherever the tree was checked out.
lg_source_date_epoch() {
    [[ -z ${SOURCE_DATE_EPOCH:-} ]] || return 0
    local epoch
    epoch=$(git -c safe.directory="$LABGUIDE_ROOT" -C "$LABGUIDE_ROOT" log -1 --format=%ct 2>/dev/null) || return 0
    if [[ $epoch =~ ^[0-9]+$ ]]; then export SOURCE_DATE_EPOCH=$epoch; fi
}

# lg_build [TARGET...]: configures and builds into build/, everything by default: the
# program build/labguide, the registry dump build/labguide-dump, the tools and the tests.
# shellcheck disable=SC2120 # the targets are optional
lg_build() {
    lg_source_date_epoch
    local configure=(cmake -S "$LABGUIDE_ROOT" -B "$LABGUIDE_BUILD")
    # An existing build tree keeps the generator it was made with.
    if [[ ! -f $LABGUIDE_BUILD/CMakeCache.txt ]] && command -v ninja >/dev/null; then
        configure+=(-G Ninja)
    fi
    lg_say "configuring: ${configure[*]}"
    "${configure[@]}"
    lg_say "building into $LABGUIDE_BUILD"
    local targets=()
    (($# > 0)) && targets=(--target "$@")
    cmake --build "$LABGUIDE_BUILD" --parallel "$(nproc 2>/dev/null || echo 2)" "${targets[@]}"
}

# lg_is_ipv4 ADDRESS: true for a dotted quad of numbers 0 to 255.
lg_is_ipv4() {
    local IFS=. octet
    [[ $1 =~ ^[0-9]{1,3}(\.[0-9]{1,3}){3}$ ]] || return 1
    for octet in $1; do ((10#$octet <= 255)) || return 1; done
}

# lg_vnc_settings: checks the LABGUIDE_VNC_* settings of lg_serve_headless, before anything
# is built or started, and sets VNC_PORT, VNC_LISTEN (empty: the private socket) and
# VNC_PASSWORD. An address is taken only where x11vnc can listen: a loopback address, every
# IPv4 interface, or an address this machine has; anything else is refused at once.
lg_vnc_settings() {
    VNC_PORT=${LABGUIDE_VNC_PORT:-5900}
    VNC_LISTEN=${LABGUIDE_VNC_LISTEN:-}
    VNC_PASSWORD=${LABGUIDE_VNC_PASSWORD:-}
    if ! [[ $VNC_PORT =~ ^[0-9]{1,5}$ ]] || ((10#$VNC_PORT < 1 || 10#$VNC_PORT > 65535)); then
        lg_die "LABGUIDE_VNC_PORT=$VNC_PORT is not a port number (1 to 65535)"
    fi
    VNC_PORT=$((10#$VNC_PORT))
    [[ -n $VNC_LISTEN ]] || return 0
    case $VNC_LISTEN in
    localhost | ::1 | 0.0.0.0) return 0 ;;
    127.*) lg_is_ipv4 "$VNC_LISTEN" && return 0 ;;
    esac
    local own
    own=$(hostname -I 2>/dev/null | xargs || true)
    if [[ -n $VNC_LISTEN && " $own " == *" $VNC_LISTEN "* ]]; then
        return 0
    fi
    lg_die "LABGUIDE_VNC_LISTEN=$VNC_LISTEN is not an address x11vnc can listen on here. Give one of:
    localhost        127.0.0.1 and ::1: this machine only
    ::1, 127.x.y.z   that loopback address alone
    0.0.0.0          every IPv4 interface
    an address of this machine: ${own:-(none found)}
or leave it unset to serve the screen on a private socket, forwarded through SSH."
}

# lg_x_cookie FILE: writes an X authority file that holds one new random cookie
# (MIT-MAGIC-COOKIE-1) for any display, readable by this user only.
lg_x_cookie() {
    (
        umask 077
        {
            printf '\xff\xff\x00\x00\x00\x00\x00\x12MIT-MAGIC-COOKIE-1\x00\x10' # any address, any display
            head -c 16 /dev/urandom
        } >"$1"
    )
}

# lg_random_password: 8 random letters and digits (VNC uses no more), none of the ones
# easily mistaken for another (0 O 1 l I).
lg_random_password() {
    local password=''
    while ((${#password} < 8)); do
        password+=$(head -c 64 /dev/urandom | LC_ALL=C tr -dc 'A-HJ-NP-Za-km-z2-9')
    done
    printf '%s\n' "${password:0:8}"
}

# lg_serve_headless PROGRAM: runs PROGRAM on a private virtual X server (Xvfb, with openbox
# for the windows' frames) and serves that screen over VNC with x11vnc until PROGRAM ends;
# returns its exit status. Only the user who started it reaches the screen:
#   - the X server admits only clients that hold its random cookie, kept with everything
#     else in a directory only this user can open;
#   - by default x11vnc listens on no TCP port at all, only on a Unix socket in that
#     directory, which the user forwards through SSH (ssh -L PORT:SOCKET);
#   - with LABGUIDE_VNC_LISTEN it listens on that address, and every viewer must give the
#     password: LABGUIDE_VNC_PASSWORD, or one made at random at each start and printed once;
#   - openbox runs with scripts/openbox-rc.xml: frames, and no menu or binding that starts
#     a program.
# Settings, from the environment (checked by lg_vnc_settings):
#   LABGUIDE_VNC_PORT      the TCP port (default 5900): the one x11vnc listens on with
#                          LABGUIDE_VNC_LISTEN, else the local end of the printed SSH line
#   LABGUIDE_VNC_LISTEN    listen on TCP there: localhost, ::1, a 127.x.y.z address,
#                          0.0.0.0 (every IPv4 interface) or an address of this machine
#   LABGUIDE_VNC_PASSWORD  the VNC password with LABGUIDE_VNC_LISTEN (VNC uses its first
#                          8 characters)
# The password reaches x11vnc through a private file that x11vnc removes once read, never
# through a command line, and no process started here inherits it. Sets traps on EXIT, INT,
# TERM and HUP and ends the shell: call it last, or in a subshell.
lg_serve_headless() {
    local program=$1 tool
    lg_vnc_settings
    unset LABGUIDE_VNC_PASSWORD
    for tool in Xvfb openbox x11vnc; do
        command -v "$tool" >/dev/null || lg_die "$tool is missing: apt-get install ${LABGUIDE_HEADLESS_PACKAGES[*]}"
    done
    local openbox_rc=$LABGUIDE_ROOT/scripts/openbox-rc.xml
    [[ -f $openbox_rc ]] || lg_die "$openbox_rc is missing"

    local work xvfb_pid='' wm_pid='' vnc_pid='' app_pid=''
    work=$(mktemp -d "${TMPDIR:-/tmp}/labguide-vnc.XXXXXX") # mode 700: this user only
    # shellcheck disable=SC2317 # run by the trap
    stop_headless() {
        local status=$? pid
        for pid in $app_pid $vnc_pid $wm_pid $xvfb_pid; do kill "$pid" 2>/dev/null || true; done
        for pid in $app_pid $vnc_pid $wm_pid $xvfb_pid; do wait "$pid" 2>/dev/null || true; done
        rm -rf "$work"
        exit "$status"
    }
    trap stop_headless EXIT
    trap 'exit 130' INT
    trap 'exit 143' TERM HUP

    lg_x_cookie "$work/Xauthority"
    export XAUTHORITY=$work/Xauthority
    Xvfb -displayfd 3 -auth "$XAUTHORITY" -screen 0 1280x800x24 -nolisten tcp \
        3>"$work/display" >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    local i
    for ((i = 0; i < 100; ++i)); do
        grep -qx '[0-9]\+' "$work/display" && break
        kill -0 "$xvfb_pid" 2>/dev/null || { cat "$work/xvfb.log" >&2; lg_die "Xvfb did not start"; }
        sleep 0.1
    done
    grep -qx '[0-9]\+' "$work/display" || lg_die "Xvfb gave no display number"
    DISPLAY=:$(cat "$work/display")
    export DISPLAY
    unset WAYLAND_DISPLAY
    if [[ -z ${XDG_RUNTIME_DIR:-} ]]; then # else Qt makes one of its own under /tmp
        mkdir -m 700 "$work/runtime"
        export XDG_RUNTIME_DIR=$work/runtime
    fi
    openbox --sm-disable --config-file "$openbox_rc" >"$work/openbox.log" 2>&1 &
    wm_pid=$!

    # x11vnc listens on IPv6 beside IPv4 unless told otherwise, by default on port 5900:
    # each mode names exactly the sockets it wants.
    local socket=$work/vnc.socket probe='' password_made=0
    local vnc=(x11vnc -display "$DISPLAY" -forever -shared -noremote -nocmds -quiet -o "$work/x11vnc.log")
    case $VNC_LISTEN in
    '') vnc+=(-rfbport 0 -rfbportv6 -1 -unixsock "$socket") ;;
    localhost) vnc+=(-localhost -rfbport "$VNC_PORT" -rfbportv6 "$VNC_PORT") probe=127.0.0.1 ;;
    *:*) vnc+=(-rfbport 0 -listenv6 "$VNC_LISTEN" -rfbportv6 "$VNC_PORT") probe=$VNC_LISTEN ;;
    *) vnc+=(-listen "$VNC_LISTEN" -rfbport "$VNC_PORT" -rfbportv6 -1 -noipv6) probe=$VNC_LISTEN ;;
    esac
    [[ $probe == 0.0.0.0 ]] && probe=127.0.0.1
    if [[ -n $VNC_LISTEN ]]; then
        if [[ -z $VNC_PASSWORD ]]; then
            VNC_PASSWORD=$(lg_random_password)
            password_made=1
        fi
        (umask 077 && printf '%s\n' "$VNC_PASSWORD" >"$work/password")
        vnc+=(-passwdfile "rm:$work/password")
        ((${#VNC_PASSWORD} <= 8)) || lg_say "note: VNC uses only the first 8 characters of LABGUIDE_VNC_PASSWORD"
    else
        vnc+=(-nopw)
        [[ -z $VNC_PASSWORD ]] ||
            lg_say "note: LABGUIDE_VNC_PASSWORD is not used: the private socket needs none (it is for LABGUIDE_VNC_LISTEN)"
    fi
    "${vnc[@]}" </dev/null >/dev/null 2>&1 &
    vnc_pid=$!
    listening() {
        if [[ -z $probe ]]; then
            [[ -S $socket ]]
        else
            (exec 3<>"/dev/tcp/$probe/$VNC_PORT") 2>/dev/null
        fi
    }
    for ((i = 0; i < 100; ++i)); do
        listening && break
        if ! kill -0 "$vnc_pid" 2>/dev/null; then
            cat "$work/x11vnc.log" >&2
            if [[ -n $probe ]]; then
                lg_die "x11vnc could not listen on $VNC_LISTEN port $VNC_PORT (is the port taken? LABGUIDE_VNC_PORT picks another)"
            fi
            lg_die "x11vnc did not start"
        fi
        sleep 0.1
    done
    ((i < 100)) || { cat "$work/x11vnc.log" >&2; lg_die "x11vnc does not answer within 10 s"; }

    local user_host tunnel_host=$VNC_LISTEN
    user_host=$(id -un)@$(hostname)
    [[ $tunnel_host == ::1 ]] && tunnel_host='[::1]'
    case $VNC_LISTEN in
    '')
        lg_say "serving the screen by VNC on a Unix socket that only $(id -un) can open:"
        lg_say "    $socket"
        lg_say "on your computer, forward it through SSH, then point a VNC viewer at localhost:$VNC_PORT (no password):"
        lg_say "    ssh -L $VNC_PORT:$socket $user_host"
        ;;
    localhost | ::1 | 127.*)
        lg_say "serving the screen by VNC on $VNC_LISTEN port $VNC_PORT, to this machine only, with a password"
        lg_say "from another computer, tunnel it through SSH and point a VNC viewer at localhost:$VNC_PORT:"
        lg_say "    ssh -L $VNC_PORT:$tunnel_host:$VNC_PORT $user_host"
        ;;
    *)
        lg_say "serving the screen by VNC on $VNC_LISTEN port $VNC_PORT to the network, with a password"
        lg_say "VNC traffic is not encrypted: the SSH tunnel (leave LABGUIDE_VNC_LISTEN unset) is safer"
        ;;
    esac
    if ((password_made)); then
        lg_say "VNC password, made for this session and shown only here: $VNC_PASSWORD"
    elif [[ -n $VNC_LISTEN ]]; then
        lg_say "VNC password: the one in LABGUIDE_VNC_PASSWORD"
    fi
    lg_say "screen 1280x800 (display $DISPLAY); it ends with the program, when its last window is closed, or with Ctrl+C"

    QT_QPA_PLATFORM=xcb "$program" &
    app_pid=$!
    local status=0
    wait "$app_pid" || status=$?
    app_pid=''
    exit "$status"
}
