#!/bin/bash
# The instructions the program executes for a page's first opening against a warm one,
# counted by valgrind's callgrind: a measure the machine's load does not change (it leaves
# out page faults, waits and the X server's own work, which labguide-bench-xopen's times
# include). The program runs under callgrind on a private Xvfb; labguide-bench-xopen types
# the keys (1.5 s after the start) and has callgrind write one profile before each measured
# key, so that each opening, with the closing before the next, is a profile of its own.
#
#   bench/xopen-instructions.sh [BUILD_DIR] [--page FormN]...   (default: build, every page)
#
# About 40 s a page. Needs valgrind and Xvfb.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
build=$here/../build
pages=()
while (($# > 0)); do
    case $1 in
    --page) pages+=(--page "$2"); shift 2 ;;
    *) build=$1; shift ;;
    esac
done
for tool in valgrind callgrind_control Xvfb; do
    command -v $tool >/dev/null || { echo "$tool is missing: apt-get install valgrind xvfb" >&2; exit 2; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat >"$work/program" <<WRAP
#!/bin/sh
exec valgrind --tool=callgrind --callgrind-out-file=$work/cg.%p "$(cd "$build" && pwd)/labguide"
WRAP
chmod +x "$work/program"
"$here/onxvfb.sh" "$build/bench/labguide-bench-xopen" --after-ms 1500 --processes 1 --warm 2 "${pages[@]}" \
    --profile "callgrind_control -d" "$work/program" >"$work/table" 2>"$work/errors" || true
mapfile -t names < <(grep -oE '^Form[0-9]+' "$work/table")
# The measured programs, in the order they ran: those with a profile of a first opening.
mapfile -t pids < <(ls "$work" | sed -nE 's/^cg\.([0-9]+)\.2$/\1/p' | sort -n)
if ((${#names[@]} != ${#pids[@]})); then
    echo "pages and profiles do not match (${#names[@]} pages, ${#pids[@]} profiles):" >&2
    cat "$work/table" "$work/errors" >&2
    exit 2
fi
summary() { grep -m1 '^summary:' "$1" | awk '{print $2}'; }
printf '%-7s %14s %14s %7s\n' page "first (instr.)" "warm (instr.)" ratio
worst=0
for i in "${!names[@]}"; do
    first=$(summary "$work/cg.${pids[$i]}.2")
    warm=$(( ($(summary "$work/cg.${pids[$i]}.3") + $(summary "$work/cg.${pids[$i]}.4")) / 2 ))
    ratio=$(awk -v f="$first" -v w="$warm" 'BEGIN { printf "%.2f", f / w }')
    printf '%-7s %14d %14d %7s\n' "${names[$i]}" "$first" "$warm" "$ratio"
    worst=$(awk -v a="$worst" -v b="$ratio" 'BEGIN { print (b > a) ? b : a }')
done
echo "highest ratio of instructions, first opening / warm: $worst (target for the times: <= 1.5)"
