#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A search clicked through the page in headless Chromium against the native casas-cli's search,
# side by side: prints both times and their ratio (goal: at most 2x).
#   bash bench/web_click_ratios.sh [clicks]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/configurar.sh
configure default
cmake --build --preset default -j 2 --target casas-cli >/dev/null
configure web
cmake --build --preset web -j 2 --target casas_site >/dev/null
[ -d node_modules/playwright-core ] || npm ci --no-audit --no-fund >/dev/null
exec node bench/web_clique.mjs build/web/site build/default/bin/casas-cli "${1:-1000}"
