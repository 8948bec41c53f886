#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Frames a second of the laboratory window's live run, and its memory, while a run of some 69
# million trials is taken live and then to its end: prints each second, then the least frame
# rate and how much the resident memory grew (targets: at least 30 frames a second at any
# number of trials, memory flat). Runs on the offscreen platform unless QT_QPA_PLATFORM says
# otherwise.  bench/lab_window_fps.sh [SECONDS PER MODE]
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset default >/dev/null
cmake --build --preset default -j2 --target sonda_do_laboratorio >/dev/null
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
build/default/bin/sonda_do_laboratorio "${1:-10}" 2>/dev/null | tee /dev/stderr | awk '
  / frames\/s/ { f = $4 + 0; if (min == "" || f < min) min = f; kb = $8; if (first == "") first = kb }
  END { printf "least frames a second: %d (target >= 30); resident memory %d KB to %d KB (%+d KB)\n",
               min, first, kb, kb - first }'
