#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Where "Busca" opens on a real X server with openbox, on a screen of the given size and at the
# given scale: every window inside the screen, and neither the results window's button nor its
# total under "Busca".
# Usage: busca_lugar_no_x.sh path/to/casas WIDTHxHEIGHT SCALE
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
casas=$1
export CASAS_X_SCREEN=$2
scale=$3

source "$here/comum.sh"
start_x wm
start_casas env QT_SCALE_FACTOR="$scale" "$casas"
source "$here/busca_comum.sh"
open_busca
# The frames settle a few moments after the windows show: held for twenty polls in a row.
steady() { for _ in $(seq 20); do na_tela placed Busca FrmCasas "$scale" Form1 FrmCasas Busca >/dev/null || return 1; sleep 0.05; done; }
until_ok steady || { na_tela placed Busca FrmCasas "$scale" Form1 FrmCasas Busca || true; fail "Busca is misplaced on $CASAS_X_SCREEN at scale $scale"; }
na_tela placed Busca FrmCasas "$scale" Form1 FrmCasas Busca
echo "ok: on $CASAS_X_SCREEN at scale $scale every window is on the screen, the button and the total in view"
