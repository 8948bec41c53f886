#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the fuzz targets with clang and runs them for a bounded time (seconds in all, 60 by
# default): two thirds for the model, one third for what casas-cli reads from its user. Each
# starts from its seed corpus; new inputs go to a scratch folder, so the repository's corpora stay
# as committed. Any property violation or sanitizer report fails.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}

bash scripts/bootstrap.sh
source scripts/configurar.sh
configure fuzz
cmake --build --preset fuzz -j "$(nproc)"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fuzz() { # target, corpus folder, seconds
  local target=$1 corpus=$2 time=$3
  mkdir -p "$work/$target"
  cp "$corpus"/* "$work/$target/"
  echo "--- $target, $time s"
  "build/fuzz/bin/$target" -max_total_time="$time" -print_final_stats=1 -artifact_prefix="$work/" "$work/$target" \
    2>"$work/$target.log" || { tail -n 60 "$work/$target.log" >&2; echo "$target failed; the crashing input is above" >&2; exit 1; }
  grep -E '^stat::(number_of_executed_units|average_exec_per_sec|new_units_added)' "$work/$target.log"
}
fuzz fuzz_modelo fuzz/corpus $((seconds * 2 / 3))
fuzz fuzz_companheiro fuzz/corpus-companheiro $((seconds - seconds * 2 / 3))
