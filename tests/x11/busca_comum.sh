# SPDX-License-Identifier: MIT
# What the X tests of "Busca" share (sourced after comum.sh): the screen's measures, and the way
# a keyboard user opens "Busca": Return opens the results window, Ctrl+B "Busca" from it.
na_tela() { /usr/bin/python3 "$here/busca_na_tela.py" "$@"; }
active_is() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$(window_of "$1")" ]; }

open_busca() {
  xdotool key Return
  until_ok window_shown FrmCasas || fail_showing "$x_tmp/casas.log" "Return did not open the results window"
  until_ok active_is FrmCasas || fail_showing "$x_tmp/casas.log" "the results window never took the focus"
  xdotool key ctrl+b
  until_ok window_shown Busca || fail_showing "$x_tmp/casas.log" "Ctrl+B did not open Busca"
}
