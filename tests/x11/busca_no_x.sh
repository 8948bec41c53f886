#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The window "Busca" on a real X server with openbox: opened from the results window (Ctrl+B),
# then "Simulate Annealing" clicked with the mouse, which raises the results window; "Busca"
# stays above the results window and the main window wherever their frames meet, and its
# picture's text is at least as tall as the table's, measured on the screen's pixels.
# Usage: busca_no_x.sh path/to/casas
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
casas=$1

source "$here/comum.sh"
start_x wm
start_casas "$casas"

na_tela() { /usr/bin/python3 "$here/busca_na_tela.py" "$@"; }
active_is() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$(window_of "$1")" ]; }

xdotool key Return
until_ok window_shown FrmCasas || fail_showing "$x_tmp/casas.log" "Return did not open the results window"
until_ok active_is FrmCasas || fail_showing "$x_tmp/casas.log" "the results window never took the focus"
xdotool key ctrl+b
until_ok window_shown Busca || fail_showing "$x_tmp/casas.log" "Ctrl+B did not open Busca"
until_ok na_tela covered Busca FrmCasas Form1 >/dev/null ||
  { na_tela covered Busca FrmCasas Form1 || true; fail "Busca is covered as it opens"; }

# Busca takes the focus, so that the click below goes through the window manager to another
# window, as a learner's does; the click raises the results window.
xdotool windowactivate "$(window_of Busca)" 2>/dev/null || true
until_ok active_is Busca || fail "Busca never took the focus"
for busca in 1 2 3; do
  click_in FrmCasas 385 28 # "Simulate Annealing"
  until_ok active_is FrmCasas || fail_showing "$x_tmp/casas.log" "the click did not reach the results window"
  # Held for twenty polls in a row: a raise still on its way would undo a single look.
  steady() { for _ in $(seq 20); do na_tela covered Busca FrmCasas Form1 >/dev/null || return 1; sleep 0.05; done; }
  until_ok steady || { na_tela covered Busca FrmCasas Form1 || true; fail "Busca is covered after search $busca"; }
  xdotool windowactivate "$(window_of Busca)" 2>/dev/null || true
  until_ok active_is Busca || fail "Busca never took the focus back"
done
na_tela covered Busca FrmCasas Form1
until_ok na_tela text Busca FrmCasas >/dev/null || { na_tela text Busca FrmCasas || true; fail "the picture's text is too small"; }
na_tela text Busca FrmCasas
echo "ok: Busca stays in view through three searches, its text at least the table's"
