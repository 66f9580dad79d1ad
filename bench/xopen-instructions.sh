#!/bin/bash
# The instructions the program executes for a page's first opening against a warm one,
# counted by valgrind's callgrind: a measure the machine's load does not change (it leaves
# out page faults, waits and the X server's own work, which labguide-bench-xopen's times
# include). The program runs under callgrind on a private Xvfb; labguide-bench-xopen types
# the keys and has callgrind write one profile before each measured key, so that each
# opening, with the closing before the next, is a profile of its own.
#
#   bench/xopen-instructions.sh [BUILD_DIR] [--after-ms N] [--page FormN]...
#                                            (default: build, 10000 ms, every page)
#
# --after-ms: when the keys are typed after the start. Under callgrind the program runs some
# 20 to 50 times slower than on its own, so keys typed 1.5 s after the start would come
# before it had finished its start and its idle-time preparation, as it has 1.5 s after the
# start unobserved; 10 s gives it that time.
#
# About 50 s a page. Needs valgrind and Xvfb.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
build=$here/../build
pages=()
after=10000
while (($# > 0)); do
    case $1 in
    --page) pages+=(--page "$2"); shift 2 ;;
    --after-ms) after=$2; shift 2 ;;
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
"$here/onxvfb.sh" "$build/bench/labguide-bench-xopen" --after-ms "$after" --processes 1 --warm 2 "${pages[@]}" \
    --profile "callgrind_control -d" "$work/program" >"$work/table" 2>"$work/errors" || true
summary() { grep -m1 '^summary:' "$1" 2>/dev/null | awk '{print $2}'; }
printf '%-7s %14s %14s %7s\n' page "first (instr.)" "warm (instr.)" ratio
worst=0
# labguide-bench-xopen names the program it started for each page.
while read -r _ page _ pid; do
    first=$(summary "$work/cg.$pid.2") warm3=$(summary "$work/cg.$pid.3") warm4=$(summary "$work/cg.$pid.4")
    if [[ -z $first || -z $warm3 || -z $warm4 ]]; then
        printf '%-7s %s\n' "$page" "failed (see below)"
        continue
    fi
    warm=$(((warm3 + warm4) / 2))
    ratio=$(awk -v f="$first" -v w="$warm" 'BEGIN { printf "%.2f", f / w }')
    printf '%-7s %14d %14d %7s\n' "$page" "$first" "$warm" "$ratio"
    worst=$(awk -v a="$worst" -v b="$ratio" 'BEGIN { print (b > a) ? b : a }')
done < <(grep '^profiled: ' "$work/errors")
grep -v -e '^profiled: ' -e '^sending command' "$work/errors" >&2 || true
echo "highest ratio of instructions, first opening / warm: $worst (target for the times: <= 1.5)"
