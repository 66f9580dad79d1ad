# shellcheck shell=bash disable=SC2034
# Shared by scripts/run and scripts/test: the Debian packages this program needs, how to
# install the missing ones, and how to configure and build into build/.
# Source it from a bash script that runs with `set -euo pipefail`.

LABGUIDE_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
LABGUIDE_BUILD=$LABGUIDE_ROOT/build

# To build and run. qt6-base-dev needs the GL headers for find_package(Qt6 ... Gui), and
# not every release pulls them in; qt6-qpa-plugins holds the xcb and VNC platforms.
LABGUIDE_BUILD_PACKAGES=(
    cmake ninja-build g++ qt6-base-dev qt6-qpa-plugins libgl-dev libxcb1-dev
    fonts-arphic-gbsn00lp fonts-arphic-uming
)
# Additionally, for the end-to-end tests and screenshots: a virtual X server, a window
# manager and the X tools that drive and inspect the windows; strace for the check that
# nothing leaves the program.
LABGUIDE_TEST_PACKAGES=(xvfb xdotool x11-utils openbox wmctrl imagemagick strace)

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
