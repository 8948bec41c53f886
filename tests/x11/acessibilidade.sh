#!/usr/bin/env bash
# The program read and driven through AT-SPI, as a screen reader does: on Xvfb, inside a
# private session bus with the accessibility bus, read by Debian's Python and pyatspi.
# Usage: acessibilidade.sh path/to/casas
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
casas=$1

if [ -z "${CASAS_INSIDE_SESSION:-}" ]; then
  export CASAS_INSIDE_SESSION=1
  exec dbus-run-session -- bash "$0" "$@"
fi

tmp=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  rm -rf "$tmp"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$tmp/display" >"$tmp/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -s "$tmp/display" ] && break; sleep 0.05; done
export DISPLAY=":$(head -n1 "$tmp/display")"

/usr/libexec/at-spi-bus-launcher --launch-immediately >"$tmp/atspi.log" 2>&1 &
pids+=($!)
# Qt only speaks to the accessibility bus when told that assistive technology is in use.
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$casas" >"$tmp/casas.log" 2>&1 &
pids+=($!)

# Debian's own Python: the one that has pyatspi, whatever python3 comes first on PATH.
/usr/bin/python3 "$here/leitor_de_tela.py"
