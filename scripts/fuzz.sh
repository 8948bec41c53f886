#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the model's fuzz target with clang and runs it for a bounded time (seconds, 60 by
# default) from the seed corpus in fuzz/corpus. New inputs go to a scratch folder, so the
# repository's corpus stays as committed. Any property violation or sanitizer report fails.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}

bash scripts/bootstrap.sh
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp fuzz/corpus/* "$work/"
build/fuzz/bin/fuzz_modelo -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$work/" "$work" \
  2>"$work/log" || { tail -n 60 "$work/log" >&2; echo "fuzz_modelo failed; the crashing input is above" >&2; exit 1; }
grep -E '^stat::(number_of_executed_units|average_exec_per_sec|new_units_added)' "$work/log"
