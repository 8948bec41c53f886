#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A search clicked through the page in headless Chromium, and in Firefox ESR where it is
# installed, against the native casas-cli's search, side by side: prints the times and their
# ratios (goal: at most 2x), and the module's call alone in the same page.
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
