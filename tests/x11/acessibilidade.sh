#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The program read and driven through AT-SPI, as a screen reader does: on Xvfb, inside a
# private session bus with the accessibility bus, read by Debian's Python and pyatspi.
# Usage: acessibilidade.sh path/to/casas
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
casas=$1

source "$here/barramento_proprio.sh"

source "$here/comum.sh"
start_x

start_accessibility_bus
# Qt only speaks to the accessibility bus when told that assistive technology is in use.
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$casas" >"$x_tmp/casas.log" 2>&1 &
x_pids+=($!)

# Debian's own Python: the one that has pyatspi, whatever python3 comes first on PATH.
/usr/bin/python3 "$here/leitor_de_tela.py"
# Qt's accessibility warns on standard error of an object whose parent disowns it.
if grep -q 'WARNING QAccessible' "$x_tmp/casas.log"; then
  fail_showing "$x_tmp/casas.log" "Qt warned of accessible objects while a screen reader asked"
fi
echo "ok: no accessibility warning from the program"
