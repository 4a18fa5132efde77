#!/bin/sh
# An argument the program does not take ends it with exit code 2 and a reason on stderr,
# without a display: the platform named here cannot start.
#   refuses_arguments.sh <executable>
out=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$1" --bogus 2>&1 >/dev/null)
code=$?
[ "$code" -eq 2 ] || { echo "exit code $code, expected 2: $out"; exit 1; }
case "$out" in
  *"nieznany argument „--bogus”"*) ;;
  *) echo "no reason given: $out"; exit 1 ;;
esac
