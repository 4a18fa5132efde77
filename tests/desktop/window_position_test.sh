#!/usr/bin/env bash
# Starts the real program again and again on a desktop with a window manager (run it under
# with_window_manager.sh) and checks that the window opens where it was closed: the frame
# stands where Velmora.ini says, and closing writes the same position back.
#   window_position_test.sh <velmora executable> <folder holding ikony> <Tarnopas.bin>
set -euo pipefail
program=$1
pictures=$2
password=$3
source "$(dirname "$0")/window_tools.sh"

work=$(mktemp -d)
running=
trap '[ -n "$running" ] && kill "$running" 2>/dev/null; rm -rf "$work"' EXIT
app=$work/app
mkdir -p "$app"
cp "$program" "$app/velmora"
cp -r "$pictures/ikony" "$app/"
cp "$password" "$app/Tarnopas.bin"
ini=$app/Velmora.ini

fail() { echo "FAIL: $*" >&2; exit 1; }
key() { sed -n "s/^$1=//p" "$ini"; }

# The client window of the running program, once the window manager manages it.
managed_window() {
  managed_windows "$1" 1 | awk '{ print $1; exit }'
}

# Where the frame's top-left corner stands on the screen.
frame_corner() {
  frame_rect "$1" | awk '{ print $1, $2 }'
}

# One start closed as by the close box; the frame's corner is printed.
start_and_close() {
  # Started directly, so that its process id is the one on its window.
  "$app/velmora" >"$work/out" 2>&1 &
  local pid=$! id corner
  running=$pid
  id=$(managed_window "$pid") && [ -n "$id" ] || { cat "$work/out" >&2; fail "the window never appeared"; }
  corner=$(frame_corner "$id")
  wmctrl -i -c "$id"
  wait "$pid" || { cat "$work/out" >&2; fail "the program ended with $?"; }
  running=
  echo "$corner"
}

# One start that closes itself at once, before the window manager may have framed it.
start_quitting() {
  VELMORA_QUIT_AFTER_START=1 timeout 60 "$app/velmora" >"$work/out" 2>&1 \
    || { cat "$work/out" >&2; fail "the self-closing start ended with $?"; }
}

# The first start writes the position it chose; every later start keeps it.
start_and_close >/dev/null
[ -f "$ini" ] || fail "no Velmora.ini after the first start"
first_top=$(key TOP)
first_left=$(key LEFT)
for run in 1 2; do
  corner=$(start_and_close)
  [ "$corner" = "$first_left $first_top" ] || fail "start $run: the frame stood at $corner, not at $first_left $first_top"
  [ "$(key TOP)/$(key LEFT)" = "$first_top/$first_left" ] \
    || fail "start $run: closed with TOP/LEFT $(key TOP)/$(key LEFT), opened at $first_top/$first_left"
done

# A position written by an earlier close stays put, whichever way the window is closed.
sed -i 's/^TOP=.*/TOP=74/; s/^LEFT=.*/LEFT=62/' "$ini"
for run in 1 2 3; do
  corner=$(start_and_close)
  [ "$corner" = "62 74" ] || fail "stored 74/62, start $run: the frame stood at $corner"
  [ "$(key TOP)/$(key LEFT)" = "74/62" ] || fail "stored 74/62, start $run: closed with $(key TOP)/$(key LEFT)"
  start_quitting
  [ "$(key TOP)/$(key LEFT)" = "74/62" ] || fail "stored 74/62, self-closing start $run: closed with $(key TOP)/$(key LEFT)"
done
echo "the window opened where it was closed: first at $first_top/$first_left, then at 74/62"
