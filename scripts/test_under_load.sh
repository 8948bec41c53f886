#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a test command twice in a row on a crowded machine, as on a person's loaded laptop or a CI
# runner shared with other builds: LOAD busy loops per core run beside it, at the same priority,
# for as long as both runs last. Both runs must pass. Use it after changing a test that waits for
# something (a window, a server, a bus, a child process), or when a test has failed once and then
# passed.
# Usage: test_under_load.sh [--load LOAD] [COMMAND...]
#   LOAD     busy loops per core (default 4: on 2 cores, 8 loops)
#   COMMAND  what to run (default: the whole suite, bash scripts/test.sh), for instance
#            test_under_load.sh --load 4 ctest --preset quick
set -euo pipefail
cd "$(dirname "$0")/.."

carga=4
if [ "${1-}" = "--load" ]; then
  [ $# -ge 2 ] && [[ "$2" =~ ^[0-9]+$ ]] || { echo "usage: $0 [--load LOAD] [COMMAND...]" >&2; exit 2; }
  carga=$2
  shift 2
fi
comando=("$@")
[ ${#comando[@]} -gt 0 ] || comando=(bash scripts/test.sh)

nucleos=$(nproc)
lacos=$((carga * nucleos))
busy=()
stop_load() { for p in "${busy[@]}"; do kill "$p" 2>/dev/null || true; done; }
trap stop_load EXIT
for _ in $(seq "$lacos"); do
  (while :; do :; done) &
  busy+=($!)
done
echo "load: $lacos busy loops ($carga per core on $nucleos cores) beside: ${comando[*]}"

for run in 1 2; do
  echo "=== run $run of 2 under load ==="
  start=$SECONDS
  "${comando[@]}"
  echo "=== run $run passed in $((SECONDS - start)) s (load average: $(cut -d' ' -f1-3 /proc/loadavg)) ==="
done
echo "passed twice with $carga busy loops per core"
