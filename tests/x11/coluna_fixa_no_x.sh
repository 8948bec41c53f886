#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The table's fixed column resized with the mouse on a real X server (xdotool), from its right
# edge in the header row (the "CASAS" corner) and in the rows below, as a person drags a
# column's edge; read back through AT-SPI: the column is as much wider as the drag, and the first
# cell starts where the fixed column ends, nothing under it.
# Usage: coluna_fixa_no_x.sh path/to/casas
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
casas=$1

source "$here/barramento_proprio.sh"

source "$here/comum.sh"
start_x wm
start_accessibility_bus
start_casas env QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$casas"

column0() { /usr/bin/python3 "$here/consulta_atspi.py" column0 2>/dev/null; }
xdotool key Return
until_ok window_shown FrmCasas || fail_showing "$x_tmp/casas.log" "Return did not open the results window"
until_ok column0 >/dev/null || fail_showing "$x_tmp/casas.log" "the table is not on the accessibility bus"

# drag WHERE DX: presses two pixels inside the fixed column's right edge, at the height WHERE
# (pixels below the table's top), moves DX pixels across and lets go; then checks the result.
drag() {
  local where=$1 dx=$2 top edge cell want
  read -r top edge cell <<<"$(column0)"
  want=$((edge + dx))
  xdotool mousemove $((edge - 2)) $((top + where)) mousedown 1
  xdotool mousemove $((edge - 2 + dx / 2)) $((top + where))
  xdotool mousemove $((edge - 2 + dx)) $((top + where)) mouseup 1
  moved() { read -r _ edge cell <<<"$(column0)" && [ "$edge" -eq "$want" ]; }
  until_ok 30 moved || fail "a drag of $dx pixels at $where pixels below the table's top left the fixed column's edge at $edge, not $want"
  [ "$cell" -eq "$edge" ] || fail "after the drag the first cell starts at $cell, the fixed column ends at $edge"
  echo "ok: a drag of $dx pixels at $where pixels below the table's top moves the edge to $edge, the first cell with it"
}
drag 12 40  # the corner, in the header row
drag 12 -30
drag 40 25  # the first row below it
