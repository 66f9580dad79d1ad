#!/usr/bin/env bash
# The random-use driver plays the same events for the same seed in every build: its
# fingerprint (of every event and of the windows live after it) from this build equals the
# one from each other build tree of the same sources (build, build-release, build-asan, ...),
# however much slower that build runs (a sanitizer build, several times).
#
#   tests/replay_equal.sh DRIVER SOURCE_DIR
#
# Nothing is built here: a tree whose driver is missing, or older than any source it is
# built from, is left out (and named). Skipped (status 77) when no other tree is left.
set -euo pipefail
driver=${1:?usage: replay_equal.sh DRIVER SOURCE_DIR}
source=${2:?usage: replay_equal.sh DRIVER SOURCE_DIR}
events=2000
seeds=(1 7)

export QT_QPA_PLATFORM=offscreen
# A sanitizer build's leak report is not this test's business; its own preset checks leaks.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$source/tests/lsan.supp}

fingerprint() { # DRIVER SEED
    "$1" --seed "$2" --events "$events" 2>&1 | grep -o 'fingerprint [0-9a-f]*' || echo "no fingerprint"
}

own=$(realpath "$driver")
others=()
for tree in "$source"/build*/; do
    other=${tree}tests/labguide-random
    [[ -x $other && $(realpath "$other") != "$own" ]] || continue
    newer=$(find "$source"/app "$source"/ui "$source"/pages "$source"/content "$source"/tests/randomuse*.* \
        "$source"/tests/offscreen.h -type f ! -name CMakeLists.txt -newer "$other" -print -quit)
    if [[ -n $newer ]]; then
        echo "left out: $other (older than $newer)"
        continue
    fi
    others+=("$other")
done
if ((${#others[@]} == 0)); then
    echo "no other up-to-date build of the driver next to this one: skipped"
    exit 77
fi

failed=0
for seed in "${seeds[@]}"; do
    want=$(fingerprint "$driver" "$seed")
    echo "seed $seed, $events events: $want ($driver)"
    for other in "${others[@]}"; do
        got=$(fingerprint "$other" "$seed")
        if [[ $got == "$want" ]]; then
            echo "  same in $other"
        else
            echo "  DIFFERENT in $other: $got"
            failed=1
        fi
    done
done
exit $failed
