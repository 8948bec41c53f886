#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real program on Xvfb with openbox, used from the keyboard alone as a person types
# (xdotool), with what it shows read through AT-SPI: Return opens a scenario, Tab leaves the
# grid for "Simulate Annealing", Return runs the search, Esc closes nothing. Then what the window
# manager sees: the results window transient for the main window, the program's icon, a close
# request on the main window while results are open, Alt+F4.
# Usage: teclado_e_janelas_no_x.sh path/to/casas
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
casas=$1

source "$here/barramento_proprio.sh"

source "$here/comum.sh"
source "$here/../support/figuras.sh"
primeiro=$(figura kTotalDoPrimeiroCenario)
apos_busca=$(figura kTotalAposUmaBusca)
start_x wm
start_accessibility_bus
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$casas" >"$x_tmp/casas.log" 2>&1 &
casas_pid=$!
x_pids+=("$casas_pid")

ask() { /usr/bin/python3 "$here/consulta_atspi.py" "$1" 2>/dev/null; }
focus_is() { [ "$(ask focus)" = "$1" ]; }
label_is() { [ "$(ask label)" = "$1" ]; }
expect() { # what, command...
  local what=$1
  shift
  until_ok "$@" || fail_showing "$x_tmp/casas.log" "$what"
  echo "ok: $what"
}

until_ok window_shown Form1 || fail_showing "$x_tmp/casas.log" "Form1 never appeared"
form1=$(window_of Form1)
expect "the focus starts on 'Solução Inicial'" focus_is "push button: Solução Inicial"

# Scenario 1, from the keyboard alone.
xdotool key Return
expect "Return on 'Solução Inicial' opens a scenario" window_shown FrmCasas
frmcasas=$(window_of FrmCasas)
expect "the scenario reads $primeiro" label_is "$primeiro"
expect "the results window's first focus is the table" focus_is "table: CASAS"
xdotool key Down Right
xdotool key Tab
expect "one Tab takes the focus from the grid to 'Simulate Annealing'" focus_is "push button: Simulate Annealing"
xdotool key shift+Tab
expect "Shift+Tab goes back to the table" focus_is "table: CASAS"
xdotool key Tab
expect "Tab reaches the button again" focus_is "push button: Simulate Annealing"
xdotool key Return
# The search runs inside the key's handler, so a key pressed after it is handled after the
# search: the focus moving back to the table says that the search is over.
xdotool key shift+Tab
expect "the search ends and Shift+Tab is handled after it" focus_is "table: CASAS"
expect "after the search the label reads $primeiro again" label_is "$primeiro"

# Esc, then a key whose effect shows: once that key is handled, so is Esc.
xdotool key Escape Tab
expect "the key after Esc is handled" focus_is "push button: Simulate Annealing"
window_shown FrmCasas || fail "Esc closed the results window"
echo "ok: Esc leaves the results window open"

# The picture of the search, from the keyboard: Shift+F10 opens the table's context menu with its
# first item ready, Down and Return take "Ver a busca"; Esc closes the window "Busca"; Ctrl+B
# opens it again. The scenario is untouched throughout.
xdotool key shift+Tab
expect "Shift+Tab goes back to the table once more" focus_is "table: CASAS"
xdotool key shift+F10
# The menu is a window of the program's own, beside its two named windows.
menu_shown() { [ "$(xdotool search --onlyvisible --class casas 2>/dev/null | wc -l)" -ge 3 ]; }
expect "Shift+F10 opens the table's context menu" menu_shown
xdotool key Down Return
expect "Down and Return on the menu (its second item) open the window Busca" window_shown Busca
xdotool key Escape
expect "Esc closes the window Busca" window_gone Busca
xdotool windowactivate --sync "$frmcasas" 2>/dev/null || true
xdotool key ctrl+b
expect "Ctrl+B opens the window Busca" window_shown Busca
xdotool key Escape
expect "Esc closes it again" window_gone Busca
expect "the scenario still reads $primeiro" label_is "$primeiro"

# What the window manager sees.
transient=$(xprop -id "$frmcasas" WM_TRANSIENT_FOR | sed -n 's/.*window id # //p')
[ "$((transient))" -eq "$((form1))" ] || fail "FrmCasas is transient for '$transient', not for Form1 ($form1)"
echo "ok: FrmCasas is transient for Form1"
# The icon's pixels hold its frame (#5b5346) and its paper (#f4f1ea), as 32-bit ARGB numbers.
icon=$(xprop -id "$form1" -notype 32c _NET_WM_ICON | tr ',' '\n' | tr -d ' ')
grep -qx "$((0xff5b5346))" <<<"$icon" && grep -qx "$((0xfff4f1ea))" <<<"$icon" ||
  fail "Form1's _NET_WM_ICON is not the program's icon"
echo "ok: the program's icon is Form1's window icon"

# Minimised results, then a close request on the main window: the results come back, in front,
# and nothing closes.
xdotool windowminimize "$frmcasas"
expect "FrmCasas is minimised" window_gone FrmCasas
wmctrl -i -c "$form1"
expect "a close request on Form1 brings FrmCasas back" window_shown FrmCasas
expect "FrmCasas is the active window" sh -c "[ \"\$(xdotool getactivewindow)\" = $frmcasas ]"
window_shown Form1 && kill -0 "$casas_pid" || fail "the close request on Form1 closed something"
echo "ok: Form1 stays open while the scenario is"

# Alt+F4 closes the results window; the next scenario shows that the search drew its numbers:
# its total differs from that of a scenario after an unsearched one.
xdotool key alt+F4
expect "Alt+F4 closes FrmCasas" window_gone FrmCasas
xdotool windowactivate --sync "$form1" 2>/dev/null || true
xdotool key space
expect "Space on 'Solução Inicial' opens the next scenario" window_shown FrmCasas
expect "the next scenario reads $apos_busca: the search drew from the random source" label_is "$apos_busca"
wmctrl -i -c "$(window_of FrmCasas)"
expect "FrmCasas closes" window_gone FrmCasas

# The keypad's Enter presses the focused button as Return does.
xdotool windowactivate --sync "$form1" 2>/dev/null || true
expect "the focus is back on 'Solução Inicial'" focus_is "push button: Solução Inicial"
xdotool key KP_Enter
expect "the keypad's Enter on 'Solução Inicial' opens a scenario" window_shown FrmCasas
wmctrl -i -c "$(window_of FrmCasas)"
expect "FrmCasas closes" window_gone FrmCasas

close_and_expect_exit_0 "$casas_pid"
