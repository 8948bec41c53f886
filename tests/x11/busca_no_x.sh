#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The window "Busca" on a real X server with openbox: opened from the results window (Ctrl+B),
# then "Simulate Annealing" clicked with the mouse, which raises the results window; "Busca"
# stays above the results window and the main window wherever their frames meet, above the
# results window after a click on a cell, on its title bar and on its button, and its
# picture's text is at least as tall as the table's, measured on the screen's pixels.
# Usage: busca_no_x.sh path/to/casas
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
casas=$1

source "$here/comum.sh"
start_x wm
start_casas "$casas"
source "$here/busca_comum.sh"
open_busca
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

# Transient for the results window, so above it in the stacking order whatever is clicked there:
# a cell of the table, the title bar, the button.
results=$(window_of FrmCasas)
title_bar() {
  local x y
  x=$(xwininfo -id "$results" | sed -n 's/.*Absolute upper-left X: *//p')
  y=$(xwininfo -id "$results" | sed -n 's/.*Absolute upper-left Y: *//p')
  xdotool mousemove $((x + 60)) $((y - 8)) click 1
}
for click in "click_in FrmCasas 200 120" title_bar "click_in FrmCasas 385 28"; do
  xdotool windowactivate "$(window_of Busca)" 2>/dev/null || true
  until_ok active_is Busca || fail "Busca never took the focus back"
  $click
  until_ok active_is FrmCasas || fail_showing "$x_tmp/casas.log" "$click did not reach the results window"
  steady_above() { for _ in $(seq 20); do na_tela above Busca FrmCasas >/dev/null || return 1; sleep 0.05; done; }
  until_ok steady_above || { na_tela above Busca FrmCasas || true; fail "Busca is under the results window after $click"; }
done
na_tela above Busca FrmCasas
until_ok na_tela text Busca FrmCasas >/dev/null || { na_tela text Busca FrmCasas || true; fail "the picture's text is too small"; }
na_tela text Busca FrmCasas
echo "ok: Busca stays in view through three searches, its text at least the table's"
