#!/usr/bin/env bash
# The real program on a real X server with a window manager: where the frames go, a click that
# opens a scenario, and the exit code when the main window is closed.
# Usage: programa_no_x.sh path/to/casas
set -euo pipefail
casas=$1
tmp=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  rm -rf "$tmp"
}
trap cleanup EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

# Polls a command for up to about five seconds.
until_ok() {
  for _ in $(seq 100); do
    if "$@"; then return 0; fi
    sleep 0.05
  done
  return 1
}

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$tmp/display" >"$tmp/xvfb.log" 2>&1 &
pids+=($!)
until_ok test -s "$tmp/display" || fail "Xvfb did not start"
export DISPLAY=":$(head -n1 "$tmp/display")"
openbox >"$tmp/openbox.log" 2>&1 &
pids+=($!)
until_ok xprop -root _NET_SUPPORTING_WM_CHECK >/dev/null 2>&1 || fail "openbox did not start"
until_ok sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' || fail "openbox is not managing"

"$casas" >"$tmp/casas.log" 2>&1 &
casas_pid=$!
pids+=("$casas_pid")

window_of() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1; }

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

expect_frame() {
  local name=$1 want=$2 id got=""
  until_ok sh -c "xdotool search --onlyvisible --name '^$name\$' >/dev/null 2>&1" || fail "$name never appeared"
  id=$(window_of "$name")
  for _ in $(seq 60); do
    got=$(frame_of "$id")
    [ "$got" = "$want" ] && break
    sleep 0.05
  done
  [ "$got" = "$want" ] || fail "$name frame is $got, want $want"
  echo "ok: $name frame $got"
}

expect_frame Form1 696x480+192+133
form1=$(window_of Form1)

# "Solução Inicial" sits at (240, 16), 75 x 25, in Form1's client area.
xdotool mousemove --window "$form1" 277 28 click 1
expect_frame FrmCasas 696x480+33+32
frmcasas=$(window_of FrmCasas)

wmctrl -i -c "$frmcasas"
until_ok sh -c "[ -z \"\$(xdotool search --onlyvisible --name '^FrmCasas\$' 2>/dev/null)\" ]" || fail "FrmCasas did not close"
echo "ok: FrmCasas closed"

wmctrl -i -c "$form1"
for _ in $(seq 200); do
  kill -0 "$casas_pid" 2>/dev/null || break
  sleep 0.05
done
if kill -0 "$casas_pid" 2>/dev/null; then fail "casas still runs after its main window was closed"; fi
set +e
wait "$casas_pid"
rc=$?
set -e
[ "$rc" -eq 0 ] || { cat "$tmp/casas.log" >&2; fail "casas ended with exit code $rc"; }
echo "ok: casas ended with exit code 0"
