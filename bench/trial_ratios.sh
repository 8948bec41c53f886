#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Prints, from one benchmark run, the cost of one search trial against one evaluation of the
# same solution (target: at most 1.5) and how the cost of a trial grows with the number of
# nights (target: linear). Builds the benchmarks first.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)" --target model_bench >/dev/null
out=$(mktemp)
trap 'rm -f "$out"' EXIT
build/default/bin/model_bench --benchmark_filter='BM_(Avaliar|Tentativas)/' --benchmark_repetitions=5 \
  --benchmark_report_aggregates_only=true --benchmark_format=json >"$out"
python3 - "$out" <<'PY'
import json, sys
runs = [b for b in json.load(open(sys.argv[1]))["benchmarks"] if b.get("aggregate_name") == "median"]
def ns(b):
    scale = {"ns": 1, "us": 1e3, "ms": 1e6, "s": 1e9}[b["time_unit"]]
    return b["real_time"] * scale
avaliar, trial = {}, {}
for b in runs:
    parts = b["run_name"].split("/")
    size = (int(parts[1]), int(parts[2]))
    if parts[0] == "BM_Avaliar":
        avaliar[size] = ns(b)
    else:
        trial[size] = b["per_trial_ns"] * 1e9  # the counter is in seconds per trial
print(f"{'houses x nights':>16} {'Avaliar ns':>12} {'trial ns':>12} {'trial/Avaliar':>14} {'ns per night':>13}")
for size in sorted(avaliar):
    nights = size[0] * size[1]
    print(f"{size[0]:>7} x {size[1]:<6} {avaliar[size]:>12.0f} {trial[size]:>12.0f} "
          f"{trial[size] / avaliar[size]:>14.2f} {trial[size] / nights:>13.2f}")
sizes = sorted(trial)
for small, big in zip(sizes, sizes[1:]):
    grow_n = (big[0] * big[1]) / (small[0] * small[1])
    print(f"trial cost x{trial[big] / trial[small]:.1f} for x{grow_n:.0f} nights "
          f"({small[0]}x{small[1]} -> {big[0]}x{big[1]})")
PY
