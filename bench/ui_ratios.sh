#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Times the program as a whole against a bare Qt 6 window built the same way, side by side in
# one run: start to main window on screen, peak memory then, and click to a filled results
# window on screen (against a bare dialog with an empty 5 x 500 grid). Prints medians and
# ratios (targets: start and memory at most 1.10, click at most 1.3).
# Runs on the offscreen platform unless QT_QPA_PLATFORM says otherwise.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)" --target sonda_casas sonda_nua >/dev/null
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
python3 - build/default/bin/sonda_casas build/default/bin/sonda_nua <<'PY'
import statistics, subprocess, sys, time

casas, nua = sys.argv[1], sys.argv[2]
STARTS, CLICK_RUNS, CLICKS, WARMUP = 21, 5, 40, 5

def start(probe):
    t0 = time.time_ns()
    out = subprocess.run([probe], capture_output=True, text=True, check=True).stdout.split()
    return (int(out[1]) - t0) / 1e6, int(out[3]) / 1024

def clicks(probe):
    out = subprocess.run([probe, "clicks", str(CLICKS)], capture_output=True, text=True, check=True).stdout
    times = [int(l.split()[1]) / 1e6 for l in out.splitlines() if l.startswith("click_ns")]
    return times[WARMUP:]

runs = {casas: [], nua: []}
for _ in range(STARTS):          # alternate, so both see the same machine
    for probe in runs:
        runs[probe].append(start(probe))
taps = {casas: [], nua: []}
for _ in range(CLICK_RUNS):
    for probe in taps:
        taps[probe] += clicks(probe)

def med(xs): return statistics.median(xs)
s_c, s_n = med([r[0] for r in runs[casas]]), med([r[0] for r in runs[nua]])
m_c, m_n = med([r[1] for r in runs[casas]]), med([r[1] for r in runs[nua]])
c_c, c_n = med(taps[casas]), med(taps[nua])
print(f"{'':34} {'casas':>10} {'bare Qt':>10} {'ratio':>7}")
print(f"{'start to main window shown (ms)':34} {s_c:>10.1f} {s_n:>10.1f} {s_c / s_n:>7.2f}")
print(f"{'peak memory then (MiB)':34} {m_c:>10.1f} {m_n:>10.1f} {m_c / m_n:>7.2f}")
print(f"{'click to filled window shown (ms)':34} {c_c:>10.2f} {c_n:>10.2f} {c_c / c_n:>7.2f}")
print(f"({STARTS} starts each; {CLICK_RUNS * (CLICKS - WARMUP)} clicks each; medians)")
PY
