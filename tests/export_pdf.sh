#!/usr/bin/env bash
# `labguide --export-pdf FormN FILE`, as a teacher runs it for a batch of handouts: on a
# machine without a display (DISPLAY unset, and QT_QPA_PLATFORM=xcb left over from a desktop
# session), it writes the lab's PDF and shows no window; a wrong page, a file it cannot
# write or a wrong command line end it with a message on stderr and a non-zero status,
# leaving no file behind and an existing file as it was.
#
#   tests/export_pdf.sh LABGUIDE
#
# The PDF's text is read back with pdftotext where poppler-utils is installed.
set -euo pipefail
program=${1:?usage: export_pdf.sh LABGUIDE}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime" "$work/out"
unset DISPLAY WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$work/runtime LC_ALL=C.UTF-8

failed=0
fail() { printf 'FAIL: %s\n' "$*"; failed=1; }

# case NAME STATUS STDERR_PATTERN ARGUMENT...: the program ends with STATUS and says what
# matches STDERR_PATTERN (nothing when empty).
case_() {
    local name=$1 want=$2 pattern=$3 status=0
    shift 3
    timeout 60 "$program" "$@" >"$work/stdout" 2>"$work/stderr" || status=$?
    local said
    said=$(grep -v -e '^QStandardPaths:' "$work/stderr" || true)
    if ((status != want)); then
        fail "$name: exit status $status, expected $want; stderr: $said"
    elif [[ -n $pattern ]] && ! grep -qE "$pattern" <<<"$said"; then
        fail "$name: stderr does not say /$pattern/: $said"
    elif [[ -z $pattern && -n $said ]]; then
        fail "$name: unexpected stderr: $said"
    else
        printf 'ok: %s\n' "$name"
    fi
}

case_ "the lab of Form11" 0 '' --export-pdf Form11 "$work/out/单臂路由.pdf"
if [[ $(head -c 5 "$work/out/单臂路由.pdf" 2>/dev/null) != %PDF- ]]; then
    fail "the lab of Form11: no PDF written"
elif command -v pdftotext >/dev/null; then
    text=$(pdftotext "$work/out/单臂路由.pdf" - | tr -d '[:space:]')
    for want in 单臂路由 'cisco单臂路由' '简单配置›单臂路由›华为配置' 'Router(config-subif)#encapsulationdot1q2' 云帆学苑岚溪校区; do
        [[ $text == *"$want"* ]] || fail "the lab of Form11: the PDF does not hold $want"
    done
fi

echo 'a teacher kept this' >"$work/out/kept.pdf"
case_ "an unknown page" 2 'Form99 is not a page with a lab; the pages are Form1 to Form79' \
    --export-pdf Form99 "$work/out/kept.pdf"
case_ "the main window" 2 'Form10 is not a page with a lab' --export-pdf Form10 "$work/out/kept.pdf"
case_ "a page name in lower case" 2 'form11 is not a page' --export-pdf form11 "$work/out/kept.pdf"
[[ $(cat "$work/out/kept.pdf") == 'a teacher kept this' ]] || fail "a refused export changed the existing file"
case_ "no file named" 2 '^usage: labguide --export-pdf FormN FILE$' --export-pdf Form11
case_ "a folder that does not exist" 1 "cannot write $work/out/missing/lab.pdf: " \
    --export-pdf Form11 "$work/out/missing/lab.pdf"
case_ "a folder in place of the file" 1 "cannot write $work/out: " --export-pdf Form11 "$work/out"

left=$(find "$work/out" -mindepth 1 -not -name 单臂路由.pdf -not -name kept.pdf)
[[ -z $left ]] || fail "files left behind: $left"

if ((failed)); then echo "0 passed, 1 failed"; exit 1; fi
echo "1 passed, 0 failed"
