# Shell functions for the desktop tests, sourced by them: the windows a program has on the X
# screen, once the window manager manages them, and where their frames stand.

# The client windows of a process, "id title" a line, once the window manager has framed at
# least count of them; fails when the process ends or they never come.
managed_windows() {
  local pid=$1 count=$2
  for _ in $(seq 400); do
    local listed framed=0 id
    listed=$(wmctrl -lp | awk -v pid="$pid" '$3 == pid { id = $1; $1 = $2 = $3 = $4 = ""; sub(/^ +/, ""); print id, $0 }')
    while read -r id _; do
      [ -n "$id" ] && xprop -id "$id" _NET_FRAME_EXTENTS | grep -q '=' && framed=$((framed + 1))
    done <<<"$listed"
    if [ "$framed" -ge "$count" ]; then
      echo "$listed"
      return 0
    fi
    kill -0 "$pid" 2>/dev/null || return 1
    sleep 0.05
  done
  return 1
}

# The frame of a client window on the screen: "left top width height".
frame_rect() {
  local info extents left right top bottom x y w h
  info=$(xwininfo -id "$1")
  x=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
  y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
  w=$(sed -n 's/.*Width: *//p' <<<"$info")
  h=$(sed -n 's/.*Height: *//p' <<<"$info")
  extents=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= *//' | tr -d ' ')
  IFS=, read -r left right top bottom <<<"$extents"
  echo "$((x - left)) $((y - top)) $((w + left + right)) $((h + top + bottom))"
}

# The screen's size: "width height".
screen_size() {
  xwininfo -root | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w, h }'
}

# The whole screen as a picture, when the run asks for pictures (VELMORA_PICTURES).
picture_of_screen() {
  if [ -n "${VELMORA_PICTURES:-}" ] && command -v import >/dev/null; then
    import -window root "$VELMORA_PICTURES/$1.png"
  fi
}
