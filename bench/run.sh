#!/bin/sh
# Every benchmark in one go, printing the figures recorded in bench/README.md.
#
#   bench/run.sh [BUILD_DIR]       (default: build; takes about two minutes)
#
# Run it on an otherwise idle machine: the figures are times and resident sets.
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../build}
run() { "$@" 2>&1 | grep -v -e '^QStandardPaths:' || true; }
echo "== page opening: labguide-bench-open"
run "$build/bench/labguide-bench-open"
echo
echo "== start-up: bench/startup.sh"
run "$here/startup.sh" "$build" --pairs 15
echo
echo "== memory: labguide-bench-memory"
run "$build/bench/labguide-bench-memory"
echo
echo "== large paste: labguide-bench-paste"
run "$build/bench/labguide-bench-paste"
