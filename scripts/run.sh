#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the program and starts it. Arguments are passed on to Qt (for example -platform xcb).
#   bash scripts/run.sh --web [PORT]   builds the page instead (the web preset) and serves its
#                                      folder, build/web/site, on 127.0.0.1 (port 8000 unless
#                                      given), until Ctrl+C
set -euo pipefail
cd "$(dirname "$0")/.."

# The port is asked for before anything is built: one already in use is said in one line.
porta_livre() { # port
  python3 -c 'import socket, sys
s = socket.socket()
s.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)  # as the server sets it
try:
    s.bind(("127.0.0.1", int(sys.argv[1])))
except OSError:
    sys.exit(1)' "$1"
}

if [ "${1:-}" = "--web" ]; then
  porta=${2:-8000}
  case "$porta" in
  '' | *[!0-9]*) echo "run.sh: --web takes a port number, not '$porta'" >&2; exit 2 ;;
  esac
  [ "${#porta}" -le 5 ] && [ "$((10#$porta))" -ge 1 ] && [ "$((10#$porta))" -le 65535 ] ||
    { echo "run.sh: --web takes a port from 1 to 65535, not $porta" >&2; exit 2; }
  porta_livre "$porta" ||
    { echo "run.sh: port $porta on 127.0.0.1 is in use or not ours to take: give another (bash scripts/run.sh --web PORT)" >&2; exit 1; }
fi

bash scripts/bootstrap.sh
source scripts/configurar.sh

if [ "${1:-}" = "--web" ]; then
  configure web
  cmake --build --preset web -j "$(nproc)" --target casas_site
  echo "The page: http://127.0.0.1:$porta/ (Ctrl+C stops the server)"
  # Python's server gives .wasm its type, application/wasm, as any web server must.
  exec python3 -m http.server "$porta" --bind 127.0.0.1 --directory build/web/site
fi

configure default
cmake --build --preset default -j "$(nproc)" --target casas
exec build/default/bin/casas "$@"
