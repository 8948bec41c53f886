#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Start-up on a display that is not there, or will not have the program: each case gets one
# line that names the program as it was started and the cause, and exit code 1; never Qt's
# abort (exit 134, "Reinstalling the application may fix this problem", a core file).
# A case that would hang is cut off after a minute, and fails.
# Usage: sem_tela.sh path/to/casas
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
casas=$1
source "$here/comum.sh"

# Started under another name, through a link: the messages must use that name.
ln -s "$(realpath "$casas")" "$x_tmp/meu-casas"
program="$x_tmp/meu-casas"

# A display number with no server on it.
free_display=99
while [ -e "/tmp/.X11-unix/X$free_display" ]; do free_display=$((free_display + 1)); done

# An X server that lets in only the holders of its cookie.
xauth -f "$x_tmp/cookie" add ":$((free_display + 1))" . "$(mcookie)" 2>/dev/null
Xvfb ":$((free_display + 1))" -auth "$x_tmp/cookie" -nolisten tcp >"$x_tmp/xvfb-auth.log" 2>&1 &
x_pids+=($!)
until_ok test -e "/tmp/.X11-unix/X$((free_display + 1))" || fail "the Xvfb with a cookie did not start"

failures=0
# check NAME ENVIRONMENT WANT [ARGUMENT...]: runs the program with the environment's settings
# (env arguments) and the arguments, and looks for WANT in its one message.
check() {
  local name=$1 environment=$2 want=$3 rc=0 out
  shift 3
  # shellcheck disable=SC2086
  out=$(cd "$x_tmp" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE \
    $environment timeout 60 "$program" "$@" 2>&1 </dev/null) || rc=$?
  local why=""
  [ "$rc" -eq 1 ] || why="exit code $rc, not 1"
  grep -q "^$program: .*$want" <<<"$out" || why="${why:+$why; }no line '$program: ...$want'"
  ! grep -q "Reinstalling" <<<"$out" || why="${why:+$why; }Qt's abort message"
  [ "$(wc -l <<<"$out")" -eq 1 ] || why="${why:+$why; }more than one line"
  if [ -n "$why" ]; then
    echo "FAIL: $name: $why; it printed:" >&2
    sed 's/^/    /' <<<"$out" >&2
    failures=$((failures + 1))
  else
    echo "ok: $name: $(head -n1 <<<"$out")"
  fi
}

check "no display at all" "" "found no display"
check "DISPLAY names a display with nothing there" "DISPLAY=:$free_display" "no X server answers there"
check "DISPLAY is not a display name" "DISPLAY=nonsense" "is not an X display name"
check "the X server refuses the connection (no cookie)" \
  "DISPLAY=:$((free_display + 1)) XAUTHORITY=$x_tmp/none" "refused the connection"
check "Wayland asked for, no compositor" "QT_QPA_PLATFORM=wayland" "cannot connect to the Wayland compositor"
check "Wayland asked for, no runtime folder" "-u XDG_RUNTIME_DIR QT_QPA_PLATFORM=wayland" "XDG_RUNTIME_DIR"
check "a platform plugin that is missing" "QT_QPA_PLATFORM=nosuchplatform" "no platform plugin named 'nosuchplatform'"
check "-platform naming a missing plugin" "" "no platform plugin named 'nosuch'" -platform nosuch
check "--platform naming a missing plugin" "" "no platform plugin named 'nosuch'" --platform nosuch
check "-display naming a display with nothing there" "DISPLAY=:$((free_display + 1))" \
  "cannot open the X display :$free_display" -display ":$free_display"
start_x # an X server that lets everyone in, with one screen
check "a screen the X server does not have" "DISPLAY=$DISPLAY.5" "has no screen 5"
check "Qt's framebuffer platform with no framebuffer" "QT_QPA_PLATFORM=linuxfb:fb=/dev/nosuchfb" \
  "cannot open the framebuffer /dev/nosuchfb"
if [ ! -e /dev/fb0 ]; then
  check "Qt's framebuffer platform, no /dev/fb0" "QT_QPA_PLATFORM=linuxfb" "cannot open the framebuffer /dev/fb0"
fi
if ! ls /dev/dri/card* >/dev/null 2>&1; then
  check "Qt's eglfs platform, no DRM device" "QT_QPA_PLATFORM=eglfs" "eglfs platform finds no DRM device"
  check "Qt's eglfs platform with its DRM integration named, no DRM device" \
    "QT_QPA_PLATFORM=eglfs QT_QPA_EGLFS_INTEGRATION=eglfs_kms" "eglfs platform finds no DRM device"
fi
check "no display at all, a Wayland compositor named" "WAYLAND_DISPLAY=wayland-9" "-platform wayland"
check "Qt's Vulkan display platform" "QT_QPA_PLATFORM=vkkhrdisplay" "vkkhrdisplay platform draws straight on"
[ "$failures" -eq 0 ] || fail "$failures start-up cases went wrong"
