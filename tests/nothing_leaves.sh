#!/usr/bin/env bash
# Nothing leaves the program: under strace, the program opens no socket and opens no file
# for writing (nor creates, renames or removes one).
#
#   tests/nothing_leaves.sh LABGUIDE LABGUIDE_RANDOM
#
# Runs on Qt's offscreen platform, where the toolkit needs no display connection: on X11
# the one socket would be the toolkit's own connection to the X server, not the program's.
# Two runs are traced, with every process they start: the program itself from start until
# it is ended after three seconds with its main window open, and the random-use driver
# playing a few thousand events over every page (menus, buttons, typing, pasting, closing).
# Reading files (Qt's plugins, fontconfig's configuration and caches, the fonts) is fine.
# Needs strace (scripts/test installs it); without it the test is skipped (exit 77).
set -euo pipefail
program=${1:?usage: nothing_leaves.sh LABGUIDE LABGUIDE_RANDOM}
driver=${2:?usage: nothing_leaves.sh LABGUIDE LABGUIDE_RANDOM}

command -v strace >/dev/null || { echo "strace is missing (apt-get install strace): skipped" >&2; exit 77; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen
# As in every desktop session. Without it Qt makes up a runtime directory of its own,
# creating /tmp/runtime-USER, and looks up the user's name through glibc's name service,
# which tries the nscd socket: the toolkit's doing, not the program's.
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR=$work/runtime
# In the sanitizer build: LeakSanitizer cannot work under ptrace; the rest of the suite
# looks for leaks.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0
calls=socket,socketpair,connect,bind,listen,accept,accept4,sendto,sendmsg,open,openat,openat2,creat,truncate,rename,renameat,renameat2,unlink,unlinkat,mkdir,mkdirat,link,linkat,symlink,symlinkat

trace() { # name command...
    local name=$1
    shift
    strace -f -qq -e trace="$calls" -o "$work/$name.log" "$@" >"$work/$name.out" 2>&1 || true
    if [[ ! -s $work/$name.log ]]; then
        echo "$name: strace recorded nothing (is ptrace allowed here?)" >&2
        exit 1
    fi
}

trace program timeout -s TERM 3 "$program"
trace random "$driver" --events 3000 --seed 11
grep -q "every rule held" "$work/random.out" || { echo "the random-use run failed:" >&2; cat "$work/random.out" >&2; exit 1; }

status=0
for name in program random; do
    log=$work/$name.log
    # A call that failed changed nothing; keep the ones that succeeded.
    sockets=$(grep -E '^[0-9]+ +(socket|socketpair|connect|bind|listen|accept4?|sendto|sendmsg)\(' "$log" | grep -v ' = -1 ' || true)
    writes=$(grep -E '^[0-9]+ +(open|openat|openat2|creat)\(' "$log" | grep -E 'O_WRONLY|O_RDWR|O_CREAT|O_TRUNC|O_APPEND|creat\(' |
        grep -v ' = -1 ' || true)
    changes=$(grep -E '^[0-9]+ +(truncate|rename|renameat2?|unlink|unlinkat|mkdir|mkdirat|link|linkat|symlink|symlinkat)\(' "$log" |
        grep -v ' = -1 ' || true)
    opened=$(grep -cE '^[0-9]+ +(open|openat|openat2)\(' "$log" || true)
    if [[ -n $sockets || -n $writes || -n $changes ]]; then
        echo "$name: something leaves the program:"
        printf '%s\n' "$sockets" "$writes" "$changes" | grep . | head -20
        status=1
    else
        echo "$name: no socket, no file opened for writing or changed ($opened files opened to read)"
    fi
done
if ((status == 0)); then echo "1 passed, 0 failed"; else echo "0 passed, 1 failed"; fi
exit $status
