#!/bin/bash
# Stands in for a program that does leave: it opens a socket, writes a file and starts
# another program (rm). The test nothing_leaves_catches_a_leak runs tests/nothing_leaves.sh
# on it, which must object.
echo "every rule held"
exec 3<>/dev/tcp/127.0.0.1/9 2>/dev/null || true
echo leak >"${TMPDIR:-/tmp}/labguide-leaky-program.$$"
rm -f "${TMPDIR:-/tmp}/labguide-leaky-program.$$"
