#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the page (the web preset) and prints how soon it is ready after navigation and how much
# it transfers gzipped, in Debian's Chromium, headless.
#   bash bench/web_ratios.sh [loads]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/configurar.sh
configure web
cmake --build --preset web -j "$(nproc)" --target casas_site
[ -d node_modules/playwright-core ] || npm ci --ignore-scripts --no-audit --no-fund
node bench/web_pagina.mjs build/web/site "${1:-10}"
