#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Times the program as a whole against a bare Qt 6 window built the same way, side by side in
# one run: start to main window on screen, peak memory then, and click to a filled results
# window on screen (against a bare dialog with an empty 5 x 500 grid). A click is measured in
# the process's CPU time, so that a busy machine's other work does not count, over many
# alternating runs, with the spread (quartiles) beside each median. Then what the focus ring's
# style, the descriptions for assistive technology and the key filter each add to a click: the
# program with one of them left out, against the program whole. Prints medians and ratios
# (targets: start and memory at most 1.10, click at most 1.3).
# Runs on the offscreen platform unless QT_QPA_PLATFORM says otherwise.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)" --target sonda_casas sonda_nua >/dev/null
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
python3 - build/default/bin/sonda_casas build/default/bin/sonda_nua <<'PY'
import statistics, subprocess, sys, time

casas, nua = sys.argv[1], sys.argv[2]
STARTS, CLICK_RUNS, CLICKS, WARMUP = 21, 9, 30, 5

def start(probe):
    t0 = time.time_ns()
    out = subprocess.run([probe], capture_output=True, text=True, check=True).stdout.split()
    return (int(out[1]) - t0) / 1e6, int(out[3]) / 1024

def clicks(command):
    out = subprocess.run(command[:1] + ["clicks", str(CLICKS)] + command[1:], capture_output=True, text=True,
                         check=True).stdout
    times = [int(l.split()[3]) / 1e6 for l in out.splitlines() if l.startswith("click_ns")]
    return times[WARMUP:]

runs = {casas: [], nua: []}
for _ in range(STARTS):          # alternate, so both see the same machine
    for probe in runs:
        runs[probe].append(start(probe))
variants = {"casas": [casas], "bare Qt": [nua], "no focus style": [casas, "sem-foco"],
            "no descriptions": [casas, "sem-descricoes"], "no key filter": [casas, "sem-teclado"]}
taps = {name: [] for name in variants}
for _ in range(CLICK_RUNS):      # alternate runs, so that every variant sees the same machine
    for name, command in variants.items():
        taps[name] += clicks(command)

def med(xs): return statistics.median(xs)
def spread(xs):
    q = statistics.quantiles(xs, n=4)
    return f"{q[0]:.2f}..{q[2]:.2f}"
s_c, s_n = med([r[0] for r in runs[casas]]), med([r[0] for r in runs[nua]])
m_c, m_n = med([r[1] for r in runs[casas]]), med([r[1] for r in runs[nua]])
c_c, c_n = med(taps["casas"]), med(taps["bare Qt"])
print(f"{'':36} {'casas':>10} {'bare Qt':>10} {'ratio':>7}")
print(f"{'start to main window shown (ms)':36} {s_c:>10.1f} {s_n:>10.1f} {s_c / s_n:>7.2f}")
print(f"{'peak memory then (MiB)':36} {m_c:>10.1f} {m_n:>10.1f} {m_c / m_n:>7.2f}")
print(f"{'click to filled window, CPU (ms)':36} {c_c:>10.3f} {c_n:>10.3f} {c_c / c_n:>7.2f}")
print(f"{'  spread (quartiles, ms)':36} {spread(taps['casas']):>10} {spread(taps['bare Qt']):>10}")
print(f"({STARTS} starts each; {CLICK_RUNS * (CLICKS - WARMUP)} clicks each; medians)")
print()
print(f"{'what a click costs without it':36} {'CPU ms':>10} {'quartiles':>14} {'casas adds':>10}")
for name in ("no focus style", "no descriptions", "no key filter"):
    t = taps[name]
    print(f"{name:36} {med(t):>10.3f} {spread(t):>14} {c_c - med(t):>+10.3f}")
PY
