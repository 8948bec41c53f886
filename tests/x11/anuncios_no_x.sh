#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A window test on Xvfb and openbox, inside a session bus of its own with the accessibility bus,
# where Qt turns its accessibility on as it does for a screen reader: the test itself then reads
# every accessibility event at the moment it is sent.
# Usage: anuncios_no_x.sh path/to/test [its arguments]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

source "$here/barramento_proprio.sh"

source "$here/comum.sh"
start_x wm
start_accessibility_bus
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$@"
