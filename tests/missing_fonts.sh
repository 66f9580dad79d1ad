#!/usr/bin/env bash
# Without the font the pages are set in (WenQuanYi Zen Hei Mono, for "宋体") the program says
# which Debian package to install, in one line on stderr, and still runs, also where a Song
# face that draws l and 1 alike stands in; with it, it says nothing. Where no font draws
# Chinese at all it says it in the main window too (tst_fontnotice checks the window).
#
#   tests/missing_fonts.sh LABGUIDE LABGUIDE_RANDOM TST_FONTNOTICE
#
# Each case gives the programs a private fontconfig that knows only some font files:
# DejaVu (any machine's fallback) and, in some cases, a substitute. Where the machine lacks a
# case's fonts, that case is skipped.
set -euo pipefail
program=${1:?usage: missing_fonts.sh LABGUIDE LABGUIDE_RANDOM}
driver=${2:?usage: missing_fonts.sh LABGUIDE LABGUIDE_RANDOM TST_FONTNOTICE}
notice_test=${3:?usage: missing_fonts.sh LABGUIDE LABGUIDE_RANDOM TST_FONTNOTICE}
command -v fc-list >/dev/null || { echo "fc-list is missing (fontconfig): skipped" >&2; exit 77; }

work=$(mktemp -d)
app_pid=''
cleanup() {
    local status=$?
    if [[ -n $app_pid ]]; then
        kill "$app_pid" 2>/dev/null || true
        wait "$app_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
    exit "$status"
}
trap cleanup EXIT
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$work/runtime"
unset QT_QPA_FONTDIR

file_of() { fc-list -f '%{file}\n' ":family=$1" | head -1; }
fallback=$(file_of "DejaVu Sans")
zenhei=$(file_of "WenQuanYi Zen Hei Mono")
sungti=$(file_of "AR PL SungtiL GB")
advice='install the Debian package fonts-wqy-zenhei'

# case NAME WARNINGS FONT_FILE...: the programs' stderr under a fontconfig of these files
# has WARNINGS lines naming the package.
failed=0 ran=0
case_() {
    local name=$1 want=$2 dir=$work/$1
    shift 2
    local file
    for file in "$@"; do
        [[ -n $file ]] || { echo "skip: $name (a font it needs is not installed here)"; return 0; }
    done
    mkdir -p "$dir/fonts" "$dir/cache"
    for file in "$@"; do ln -s "$file" "$dir/fonts/"; done
    cat >"$dir/fonts.conf" <<EOF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig><dir>$dir/fonts</dir><cachedir>$dir/cache</cachedir></fontconfig>
EOF
    ran=$((ran + 1))
    # The random-use driver: the same start-up, and it ends by itself.
    if ! FONTCONFIG_FILE=$dir/fonts.conf "$driver" --events 200 --seed 3 >"$dir/out" 2>"$dir/err" ||
        ! grep -q "every rule held" "$dir/out"; then
        echo "FAIL: $name: the random-use run failed:"; cat "$dir/out" "$dir/err"; failed=1; return 0
    fi
    local got
    got=$(grep -c -- "$advice" "$dir/err" || true)
    if ((got != want)); then
        echo "FAIL: $name: $got lines naming the package on stderr, expected $want:"; cat "$dir/err"; failed=1; return 0
    fi
    # The notice in the main window: there exactly when no font draws Chinese.
    local expect_notice=0
    [[ $name == no-substitute ]] && expect_notice=1 # the one case with no Chinese at all
    if ! FONTCONFIG_FILE=$dir/fonts.conf LABGUIDE_EXPECT_NOTICE=$expect_notice "$notice_test" >"$dir/notice.out" 2>&1; then
        echo "FAIL: $name: the notice in the main window:"; cat "$dir/notice.out"; failed=1; return 0
    fi
    echo "ok: $name: $got lines naming the package; notice in the window: $expect_notice"
}

case_ no-substitute 1 "$fallback"
case_ song-face-only 1 "$fallback" "$sungti"
case_ zenhei-only 0 "$fallback" "$zenhei"

# The program itself, with no substitute: it warns and keeps running.
if [[ -n $fallback ]]; then
    dir=$work/no-substitute
    FONTCONFIG_FILE=$dir/fonts.conf "$program" >"$dir/program.out" 2>"$dir/program.err" &
    app_pid=$!
    for ((i = 0; i < 300; i++)); do
        grep -q -- "$advice" "$dir/program.err" && break
        kill -0 "$app_pid" 2>/dev/null || break
        sleep 0.1
    done
    if ! grep -q -- "$advice" "$dir/program.err" || ! kill -0 "$app_pid" 2>/dev/null; then
        echo "FAIL: the program did not warn, or did not keep running:"; cat "$dir/program.err"; failed=1
    else
        echo "ok: the program warns and runs"
    fi
fi
((ran > 0)) || { echo "no case could run here: skipped"; exit 77; }
exit $failed
