#!/usr/bin/env bash
# Starts the demonstration for the first time (no Velmora.ini) on a desktop with a window
# manager (run it under with_window_manager.sh): where the screen holds both, the main window
# and the unit panel stand side by side on it, neither covering the other.
#   first_start_beside_test.sh <velmora-demo executable> <folder holding ikony> <Tarnopas.bin> <picture name>
set -euo pipefail
program=$1
pictures=$2
password=$3
picture=$4
source "$(dirname "$0")/window_tools.sh"

work=$(mktemp -d)
running=
trap '[ -n "$running" ] && kill "$running" 2>/dev/null; rm -rf "$work"' EXIT
app=$work/app
mkdir -p "$app"
cp "$program" "$app/velmora-demo"
cp -r "$pictures/ikony" "$app/"
cp "$password" "$app/Tarnopas.bin"

fail() { echo "FAIL: $*" >&2; exit 1; }

"$app/velmora-demo" >"$work/out" 2>&1 &
pid=$!
running=$pid
windows=$(managed_windows "$pid" 2) || { cat "$work/out" >&2; fail "the two windows never appeared"; }
main=$(awk '$2 == "Velmora" { print $1 }' <<<"$windows")
panel=$(awk '$2 == "Centrala" { print $1 }' <<<"$windows")
[ -n "$main" ] && [ -n "$panel" ] || fail "windows: $windows"
# The panel is placed once the main window's frame is known; let both settle.
sleep 1
read -r mx my mw mh <<<"$(frame_rect "$main")"
read -r px py pw ph <<<"$(frame_rect "$panel")"
read -r sw sh <<<"$(screen_size)"
picture_of_screen "$picture"
echo "screen ${sw}x${sh}: main ${mw}x${mh}+${mx}+${my}, panel ${pw}x${ph}+${px}+${py}"
[ $((mw + pw)) -le "$sw" ] || fail "the screen is too narrow for the two side by side: no case for this test"
[ "$mx" -ge 0 ] && [ "$my" -ge 0 ] && [ $((mx + mw)) -le "$sw" ] && [ $((my + mh)) -le "$sh" ] \
  || fail "the main window is not wholly on the screen"
[ "$px" -ge 0 ] && [ "$py" -ge 0 ] && [ $((px + pw)) -le "$sw" ] || fail "the panel is not on the screen"
[ "$px" -ge $((mx + mw)) ] || [ $((px + pw)) -le "$mx" ] \
  || fail "the panel covers $((mx + mw - px)) px of the main window"
wmctrl -i -c "$main"
wait "$pid" || fail "the program ended with $?"
running=
echo "the first start placed the main window and the panel side by side"
