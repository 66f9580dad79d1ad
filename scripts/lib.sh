# shellcheck shell=bash disable=SC2034
# Shared by scripts/run, scripts/test and scripts/check-package: the Debian packages this program needs, how to
# install the missing ones, and how to configure and build into build/.
# Source it from a bash script that runs with `set -euo pipefail`.

LABGUIDE_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
LABGUIDE_BUILD=$LABGUIDE_ROOT/build

# To build and run. qt6-base-dev needs the GL headers for find_package(Qt6 ... Gui), and
# not every release pulls them in; qt6-qpa-plugins holds the xcb and VNC platforms.
LABGUIDE_BUILD_PACKAGES=(
    cmake ninja-build g++ qt6-base-dev qt6-qpa-plugins libgl-dev libxcb1-dev
    fonts-arphic-gbsn00lp fonts-arphic-uming
    fonts-dejavu-core # the practice console's Latin letters: l, 1, I, |, 0 and O all differ
)
# Additionally, for the end-to-end tests and screenshots: a virtual X server, a window
# manager and the X tools that drive and inspect the windows; strace for the check that
# nothing leaves the program.
LABGUIDE_TEST_PACKAGES=(xvfb xdotool x11-utils openbox wmctrl imagemagick strace x11vnc)
LABGUIDE_TEST_PACKAGES+=(dbus-daemon at-spi2-core python3-pyatspi) # the tree screen readers read (AT-SPI)
# For scripts/run without a display: a virtual X server, a window manager for the windows'
# frames, and a VNC server that can listen on the loopback interface only.
LABGUIDE_HEADLESS_PACKAGES=(xvfb openbox x11vnc)
# For scripts/check-package: dpkg-shlibdeps (for CPack), the validators of the desktop entry
# and the metainfo, and an X server to start the installed program on.
LABGUIDE_PACKAGE_PACKAGES=(dpkg-dev appstream desktop-file-utils xvfb xdotool)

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

# lg_build [TARGET...]: configures and builds into build/, everything by default: the
# program build/labguide, the registry dump build/labguide-dump, the tools and the tests.
# shellcheck disable=SC2120 # the targets are optional
lg_build() {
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

# lg_vnc_settings: checks the LABGUIDE_VNC_* settings of lg_serve_headless and sets
# VNC_PORT, VNC_LISTEN (the address to listen on), VNC_LOOPBACK (1: this machine only) and
# VNC_PASSWORD. Refuses to open the screen to the network without a password.
lg_vnc_settings() {
    VNC_PORT=${LABGUIDE_VNC_PORT:-5900}
    VNC_LISTEN=${LABGUIDE_VNC_LISTEN:-localhost}
    VNC_PASSWORD=${LABGUIDE_VNC_PASSWORD:-}
    if ! [[ $VNC_PORT =~ ^[0-9]{1,5}$ ]] || ((VNC_PORT < 1 || VNC_PORT > 65535)); then
        lg_die "LABGUIDE_VNC_PORT=$VNC_PORT is not a port number"
    fi
    case $VNC_LISTEN in
    localhost | 127.0.0.1 | ::1) VNC_LOOPBACK=1 ;;
    0.0.0.0) VNC_LOOPBACK=0 ;;
    *)
        [[ $VNC_LISTEN =~ ^[0-9]{1,3}(\.[0-9]{1,3}){3}$ ]] ||
            lg_die "LABGUIDE_VNC_LISTEN=$VNC_LISTEN: give localhost, 0.0.0.0 (every interface) or one IPv4 address of this machine"
        VNC_LOOPBACK=0
        [[ $VNC_LISTEN == 127.* ]] && VNC_LOOPBACK=1
        ;;
    esac
    if ((!VNC_LOOPBACK)) && [[ -z $VNC_PASSWORD ]]; then
        lg_die "LABGUIDE_VNC_LISTEN=$VNC_LISTEN would show the screen to the network without a password.
Set LABGUIDE_VNC_PASSWORD as well, or leave LABGUIDE_VNC_LISTEN unset and connect through
an SSH tunnel: ssh -L $VNC_PORT:localhost:$VNC_PORT user@this-machine"
    fi
    return 0
}

# lg_serve_headless PROGRAM: runs PROGRAM on a private virtual X server (Xvfb, with openbox
# for the windows' frames) and serves that screen over VNC with x11vnc until PROGRAM ends;
# returns its exit status. Settings, from the environment:
#   LABGUIDE_VNC_PORT      the TCP port (default 5900)
#   LABGUIDE_VNC_LISTEN    where to listen: localhost (the default: this machine only, over
#                          IPv4 and IPv6), 0.0.0.0 (every interface) or one IPv4 address
#   LABGUIDE_VNC_PASSWORD  the VNC password (only its first 8 characters count); required
#                          unless the server listens on the loopback interface only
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

    local work xvfb_pid='' wm_pid='' vnc_pid='' app_pid=''
    work=$(mktemp -d "${TMPDIR:-/tmp}/labguide-vnc.XXXXXX") # mode 700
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

    Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    local i
    for ((i = 0; i < 100; ++i)); do
        grep -qx '[0-9]\+' "$work/display" && break
        kill -0 "$xvfb_pid" 2>/dev/null || { cat "$work/xvfb.log" >&2; lg_die "Xvfb did not start"; }
        sleep 0.1
    done
    grep -qx '[0-9]\+' "$work/display" || lg_die "Xvfb gave no display number"
    export DISPLAY=:$(cat "$work/display")
    unset WAYLAND_DISPLAY
    openbox --sm-disable >"$work/openbox.log" 2>&1 &
    wm_pid=$!

    local vnc=(x11vnc -display "$DISPLAY" -rfbport "$VNC_PORT" -forever -shared -quiet -o "$work/x11vnc.log")
    if ((VNC_LOOPBACK)); then
        vnc+=(-localhost) # 127.0.0.1 and ::1 only
    elif [[ $VNC_LISTEN == 0.0.0.0 ]]; then
        vnc+=(-listen 0.0.0.0)
    else
        vnc+=(-listen "$VNC_LISTEN" -no6) # with IPv6 on, x11vnc would also listen on every IPv6 address
    fi
    if [[ -n $VNC_PASSWORD ]]; then
        (umask 077 && printf '%s\n' "$VNC_PASSWORD" >"$work/password")
        vnc+=(-passwdfile "rm:$work/password")
        ((${#VNC_PASSWORD} <= 8)) || lg_say "note: VNC uses only the first 8 characters of LABGUIDE_VNC_PASSWORD"
    else
        vnc+=(-nopw)
    fi
    "${vnc[@]}" </dev/null >/dev/null 2>&1 &
    vnc_pid=$!
    local probe=$VNC_LISTEN
    [[ $probe == 0.0.0.0 || $probe == localhost || $probe == ::1 ]] && probe=127.0.0.1
    for ((i = 0; i < 100; ++i)); do
        (exec 3<>"/dev/tcp/$probe/$VNC_PORT") 2>/dev/null && break
        kill -0 "$vnc_pid" 2>/dev/null || { cat "$work/x11vnc.log" >&2; lg_die "x11vnc did not start (is port $VNC_PORT taken? LABGUIDE_VNC_PORT picks another)"; }
        sleep 0.1
    done
    ((i < 100)) || lg_die "x11vnc does not answer on $probe:$VNC_PORT"

    if ((VNC_LOOPBACK)); then
        lg_say "serving the screen by VNC on localhost:$VNC_PORT, to this machine only"
        lg_say "from another computer, tunnel it through SSH and connect a VNC viewer to localhost:$VNC_PORT:"
        lg_say "    ssh -L $VNC_PORT:localhost:$VNC_PORT $(id -un)@$(hostname)"
    else
        lg_say "serving the screen by VNC on $VNC_LISTEN:$VNC_PORT to the network, with the password of LABGUIDE_VNC_PASSWORD"
        lg_say "VNC traffic is not encrypted: an SSH tunnel (leave LABGUIDE_VNC_LISTEN unset) is safer"
    fi
    lg_say "screen 1280x800 (display $DISPLAY); stop with Ctrl+C or by closing the main window"

    QT_QPA_PLATFORM=xcb "$program" &
    app_pid=$!
    local status=0
    wait "$app_pid" || status=$?
    app_pid=''
    exit "$status"
}
