#!/usr/bin/env bash
# Runs a command on a virtual X screen of the given size managed by openbox, as a fitter's
# desktop would be: the window gets a frame and the window manager places it.
#   with_window_manager.sh <width>x<height> <command> [arguments...]
# Exits with 77 (skipped) when there is no Xvfb, and otherwise with the command's exit code.
set -euo pipefail
size=$1
shift

if ! command -v Xvfb >/dev/null; then
  echo "Xvfb is not installed: skipped" >&2
  exit 77
fi
for tool in openbox wmctrl; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed (scripts/install-deps)" >&2; exit 1; }
done

work=$(mktemp -d)
xvfb=
wm=
cleanup() {
  [ -n "$wm" ] && kill "$wm" 2>/dev/null && wait "$wm" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display itself and writes its number once it takes connections.
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 200); do
  grep -q . "$work/display" 2>/dev/null && break
  kill -0 "$xvfb" 2>/dev/null || { cat "$work/xvfb.log" >&2; echo "FAIL: Xvfb did not start" >&2; exit 1; }
  sleep 0.05
done
display=":$(head -n1 "$work/display")"
[ "$display" != ":" ] || { echo "FAIL: Xvfb gave no display" >&2; exit 1; }

mkdir -p "$work/home" "$work/runtime"
chmod 700 "$work/runtime"
export DISPLAY=$display HOME=$work/home XDG_RUNTIME_DIR=$work/runtime XDG_CONFIG_HOME=$work/home/.config
unset WAYLAND_DISPLAY
openbox --sm-disable 2>"$work/openbox.log" &
wm=$!
# The window manager is up once it answers for itself.
for _ in $(seq 200); do
  wmctrl -m >/dev/null 2>&1 && break
  kill -0 "$wm" 2>/dev/null || { cat "$work/openbox.log" >&2; echo "FAIL: openbox did not start" >&2; exit 1; }
  sleep 0.05
done
wmctrl -m >/dev/null 2>&1 || { echo "FAIL: openbox did not take the screen" >&2; exit 1; }

export QT_QPA_PLATFORM=xcb
# No session bus, as on a build machine; libdbus would otherwise try to start one for the
# display (and keeps a buffer of that attempt to the end).
export DBUS_SESSION_BUS_ADDRESS=disabled:
set +e
"$@"
status=$?
set -e
exit "$status"
