#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs the suite with every core kept busy by other work, as on a person's loaded laptop, twice
# in a row: both runs must pass. Use it after changing a test that waits for something (a window,
# a server, a bus, a child process), or when a test has failed once and then passed.
# Usage: test_under_load.sh [PRESET...]   (default: default sanitize)
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/bootstrap.sh
presets=("$@")
[ ${#presets[@]} -gt 0 ] || presets=(default sanitize)
jobs=$(nproc)

for preset in "${presets[@]}"; do
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
done

# One busy loop per core, at the same priority as the tests, for as long as the runs last.
busy=()
stop_load() { for p in "${busy[@]}"; do kill "$p" 2>/dev/null || true; done; }
trap stop_load EXIT
for _ in $(seq "$jobs"); do
  (while :; do :; done) &
  busy+=($!)
done
echo "load: $jobs busy loops beside the suite"

for run in 1 2; do
  for preset in "${presets[@]}"; do
    echo "=== run $run of 2 under load: $preset ==="
    start=$SECONDS
    ctest --preset "$preset" -j "$jobs"
    echo "=== run $run, $preset: passed in $((SECONDS - start)) s ==="
  done
done
echo "the suite passed twice under full load"
