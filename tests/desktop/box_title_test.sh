#!/usr/bin/env bash
# Starts the real program without its password file on a desktop with a window manager (run
# it under with_window_manager.sh): the error box it shows carries its own short title, whole,
# not one the window manager must cut to fit the box.
#   box_title_test.sh <velmora executable> <folder holding ikony>
set -euo pipefail
program=$1
pictures=$2
source "$(dirname "$0")/window_tools.sh"

work=$(mktemp -d)
running=
trap '[ -n "$running" ] && kill "$running" 2>/dev/null; rm -rf "$work"' EXIT
app=$work/app
mkdir -p "$app"
cp "$program" "$app/velmora"
cp -r "$pictures/ikony" "$app/"

fail() { echo "FAIL: $*" >&2; exit 1; }

"$app/velmora" >"$work/out" 2>&1 &
pid=$!
running=$pid
windows=$(managed_windows "$pid" 2) || { cat "$work/out" >&2; fail "the main window and the box never appeared"; }
box=$(awk '$2 != "Velmora" { print $1; exit }' <<<"$windows")
[ -n "$box" ] || fail "no box among: $windows"
title=$(xprop -id "$box" _NET_WM_NAME | sed 's/^[^"]*"//; s/"$//')
picture_of_screen box-title
[ "$title" = "Błąd" ] || fail "the box is titled \"$title\""
# The name the window manager shows, which it may set apart from the title.
shown=$(xprop -id "$box" _NET_WM_VISIBLE_NAME | sed -n 's/^[^"]*"//; s/"$//p')
[ -z "$shown" ] || [ "$shown" = "$title" ] || fail "the window manager shows the box as \"$shown\""
# A title that fits the box's frame is not cut.
read -r _ _ width _ <<<"$(frame_rect "$box")"
[ "$width" -ge 120 ] || fail "the box is $width px wide"

wmctrl -i -c "$box"
set +e
wait "$pid"
status=$?
set -e
running=
[ "$status" -eq 1 ] || { cat "$work/out" >&2; fail "without its password file the program ended with $status"; }
echo "the box is titled \"$title\""
