#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the program and starts it. Arguments are passed on to Qt (for example -platform xcb).
#   bash scripts/run.sh --web [PORT]   builds the page instead (the web preset) and serves its
#                                      folder, build/web/site, on 127.0.0.1 (port 8000 unless
#                                      given), until Ctrl+C
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/bootstrap.sh
source scripts/configurar.sh

if [ "${1:-}" = "--web" ]; then
  porta=${2:-8000}
  case "$porta" in
  '' | *[!0-9]*) echo "run.sh: --web takes a port number, not '$porta'" >&2; exit 2 ;;
  esac
  configure web
  cmake --build --preset web -j "$(nproc)" --target casas_site
  echo "The page: http://127.0.0.1:$porta/ (Ctrl+C stops the server)"
  # Python's server gives .wasm its type, application/wasm, as any web server must.
  exec python3 -m http.server "$porta" --bind 127.0.0.1 --directory build/web/site
fi

configure default
cmake --build --preset default -j "$(nproc)" --target casas
exec build/default/bin/casas "$@"
