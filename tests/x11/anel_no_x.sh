#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The focus ring on a real X server with a window manager, read off screenshots: "Solução
# Inicial", whose caption leaves two pixels on each side of its 75-pixel button, is grabbed with
# the focus (the main window active) and without it (another program's window active); its
# caption's pixels are the same in both, and the ring shows on all four sides at 3:1 or more.
# Usage: anel_no_x.sh path/to/casas
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
casas=$1
source "$here/comum.sh"
start_x wm
start_casas "$casas"
form1=$(window_of Form1)
xdotool windowactivate --sync "$form1" 2>/dev/null || true

# "Solução Inicial" sits at (240, 16), 75 x 25, in Form1's client area; 4 pixels around it.
margin=4
info=$(xwininfo -id "$form1")
x=$(($(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info") + 240 - margin))
y=$(($(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info") + 16 - margin))
grab() { /usr/bin/python3 "$here/anel_na_tela.py" grab "$x" "$y" $((75 + 2 * margin)) $((25 + 2 * margin)) "$1"; }
same() { /usr/bin/python3 "$here/anel_na_tela.py" same "$1" "$2"; }

# A grab is taken once two in a row are alike: the window has finished drawing.
settled() { # name
  grab "$x_tmp/$1.novo"
  if [ -e "$x_tmp/$1" ] && same "$x_tmp/$1" "$x_tmp/$1.novo"; then return 0; fi
  mv "$x_tmp/$1.novo" "$x_tmp/$1"
  return 1
}
# Focused, as the program starts.
until_ok settled focado || fail "the main window never settled"

# Unfocused: another program's window, away from the button, takes the focus, and the button is
# drawn again without it.
xmessage -name outra -title outra -geometry +0+0 "outra janela" >/dev/null 2>&1 &
x_pids+=($!)
until_ok window_shown outra || fail "the other window never appeared"
xdotool windowactivate --sync "$(window_of outra)" 2>/dev/null || true
repainted() { grab "$x_tmp/solto" && ! same "$x_tmp/focado" "$x_tmp/solto"; }
until_ok repainted || fail "the button still looks focused with another window active"
until_ok settled solto || fail "the main window never settled after another window took the focus"
/usr/bin/python3 "$here/anel_na_tela.py" compare "$x_tmp/focado" "$x_tmp/solto" "$margin" ||
  fail "the focus ring of 'Solução Inicial' on the X server"
echo "ok: the ring of 'Solução Inicial' leaves its caption whole and shows on every side"
