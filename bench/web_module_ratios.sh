#!/bin/bash
# SPDX-License-Identifier: MIT
# The web build against the native one: the same bytes as casas-cli for 3 runs of 400 random
# clicks, under node and in headless Chromium; the module's ready time; a search's time against
# the native companion's; the site's gzipped size. Builds what it needs first.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset default >/dev/null
cmake --build --preset default -j 2 --target casas-cli >/dev/null
cmake --preset web >/dev/null
cmake --build --preset web >/dev/null
[ -d node_modules/playwright-core ] || npm ci --no-audit --no-fund >/dev/null
exec node bench/web_modulo.mjs build/web/site build/default/bin/casas-cli
