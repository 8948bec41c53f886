#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real program on a real X server with a window manager: where the frames go, a click that
# opens a scenario, and the exit code when the main window is closed. On a screen of 1280 x 1024
# the frames go where the layouts store them; on 800 x 600 the main window moves just enough to
# fit, and the results window, which fits, stays where it is stored.
# Usage: programa_no_x.sh path/to/casas [1280x1024|800x600]
# With QT_SCALE_FACTOR set, only checks that both windows lie whole on the screen.
set -euo pipefail
casas=$1
export CASAS_X_SCREEN=${2:-1280x1024}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/comum.sh"
start_x wm

"$casas" >"$x_tmp/casas.log" 2>&1 &
casas_pid=$!
x_pids+=("$casas_pid")

# The frame's outer rectangle as X sees it: the client's place and size widened by the frame
# extents the window manager publishes.
frame_of() {
  local id=$1 info ext
  info=$(xwininfo -id "$id")
  ext=$(xprop -id "$id" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ' ')
  [ -n "$ext" ] || ext="0,0,0,0"
  IFS=, read -r l r t b <<<"$ext"
  local x y w h
  x=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
  y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
  w=$(sed -n 's/^ *Width: *//p' <<<"$info")
  h=$(sed -n 's/^ *Height: *//p' <<<"$info")
  echo "$((w + l + r))x$((h + t + b))+$((x - l))+$((y - t))"
}

frame_is() { [ "$(frame_of "$1")" = "$2" ]; }

expect_frame() {
  local name=$1 want=$2 id got=""
  until_ok window_shown "$name" || fail_showing "$x_tmp/casas.log" "$name never appeared"
  id=$(window_of "$name")
  # The window manager frames a window a moment after it is shown.
  until_ok frame_is "$id" "$want" || true
  got=$(frame_of "$id")
  [ "$got" = "$want" ] || fail "$name frame is $got, want $want"
  echo "ok: $name frame $got"
}

# At a scale factor that makes the windows larger than the screen, each is made as small as the
# screen and placed on it whole, its title bar and close button included.
frame_inside_screen() {
  local g w h x y
  g=$(frame_of "$1")
  IFS='x+' read -r w h x y <<<"$g"
  [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + w)) -le "${CASAS_X_SCREEN%x*}" ] && [ $((y + h)) -le "${CASAS_X_SCREEN#*x}" ]
}
expect_inside_screen() {
  local name=$1 id
  until_ok window_shown "$name" || fail_showing "$x_tmp/casas.log" "$name never appeared"
  id=$(window_of "$name")
  until_ok frame_inside_screen "$id" || fail "$name frame $(frame_of "$id") is not whole on the $CASAS_X_SCREEN screen"
  echo "ok: $name frame $(frame_of "$id") is whole on the screen"
}
if [ -n "${QT_SCALE_FACTOR:-}" ]; then
  expect_inside_screen Form1
  xdotool key Return # the focus starts on "Solução Inicial"
  expect_inside_screen FrmCasas
  wmctrl -i -c "$(window_of FrmCasas)"
  until_ok window_gone FrmCasas || fail "FrmCasas did not close"
  close_and_expect_exit_0 "$casas_pid"
  exit 0
fi

case "$CASAS_X_SCREEN" in
1280x1024) expect_frame Form1 696x480+192+133 ;;
800x600) expect_frame Form1 696x480+104+120 ;;
*) fail "no frame figures for a screen of $CASAS_X_SCREEN" ;;
esac
form1=$(window_of Form1)

# "Solução Inicial" sits at (240, 16), 75 x 25, in Form1's client area.
xdotool mousemove --window "$form1" 277 28 click 1
expect_frame FrmCasas 696x480+33+32
frmcasas=$(window_of FrmCasas)

# Made as small as 400 x 300 (what 800 x 600 leaves at scale 2), the results window takes that
# size: its table gives up rows and columns and the total moves up, so that "Simulate Annealing"
# and the total stay whole (JanelasTest measures them).
client_size() { xwininfo -id "$frmcasas" | sed -n 's/^ *\(Width\|Height\): *//p' | tr '\n' ' '; }
xdotool windowsize "$frmcasas" 400 300
resized() { [ "$(client_size)" = "400 300 " ]; }
until_ok 30 resized || fail "FrmCasas was not made 400x300 but $(client_size)"
read -r w h <<<"$(client_size)"
echo "ok: FrmCasas made ${w}x$h"

wmctrl -i -c "$frmcasas"
until_ok window_gone FrmCasas || fail "FrmCasas did not close"
echo "ok: FrmCasas closed"

close_and_expect_exit_0 "$casas_pid"
