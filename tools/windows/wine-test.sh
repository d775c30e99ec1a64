#!/usr/bin/env bash
# Runs one Windows test program under Wine, as ctest's emulator for the
# Windows build: Qt Test's log, which Wine does not pass on from a program
# without a console, comes back through a file on standard output, and the
# program's exit status is the test's.
set -uo pipefail
log=$(mktemp --suffix=.txt)
trap 'rm -f "$log"' EXIT
wine "$@" -o "$(winepath -w "$log")",txt
status=$?
cat "$log"
exit $status
