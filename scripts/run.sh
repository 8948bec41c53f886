#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the program and starts it. Arguments are passed on to Qt (for example -platform xcb).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/bootstrap.sh
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)" --target casas
exec build/default/bin/casas "$@"
