#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# casas-cli over long runs: the time per action and the peak memory for 100,000 actions (half
# scenarios, half searches, read with --actions), with and without --trace, against a run of
# one action; and the time of --plot for a run of 10 searches. Prints figures and ratios; it
# judges nothing (the suite checks that memory does not grow).
# Usage: bench/cli_ratios.sh [path/to/casas-cli]
set -euo pipefail
cd "$(dirname "$0")/.."
cli=${1:-build/default/bin/casas-cli}
/usr/bin/python3 - "$cli" <<'PY'
import os, resource, subprocess, sys, tempfile, time

cli = sys.argv[1]
work = tempfile.mkdtemp()

MEASURE = """
import resource, subprocess, sys, time
start = time.perf_counter()
subprocess.run(sys.argv[1:], stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, check=True)
print(time.perf_counter() - start, resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss)
"""

def run(args):
    """Wall time and peak resident memory (KiB) of one run, measured from a process of its own."""
    out = subprocess.run([sys.executable, "-c", MEASURE, cli] + args, capture_output=True, text=True, check=True)
    elapsed, peak = out.stdout.split()
    return float(elapsed), int(peak)

actions = os.path.join(work, "actions.txt")
with open(actions, "w") as f:
    f.write("scenario search\n" * 50000)
trace = os.path.join(work, "trace.csv")

t1, m1 = run(["scenario"])
t, m = run(["--actions", actions])
tt, mt = run(["--actions", actions, "--trace", trace])
print(f"one action:                {t1 * 1e3:8.1f} ms, peak {m1 / 1024:6.1f} MiB")
print(f"100000 actions:            {t:8.2f} s  = {t / 1e5 * 1e6:6.1f} us per action, peak {m / 1024:6.1f} MiB "
      f"({m / m1:.2f} x one action)")
print(f"100000 actions, --trace:   {tt:8.2f} s  = {tt / 1e5 * 1e6:6.1f} us per action, peak {mt / 1024:6.1f} MiB "
      f"({mt / m1:.2f} x one action), trace {os.path.getsize(trace) / 2**20:.0f} MiB")
ten = ["scenario"] + ["search"] * 10
tp, _ = run(["--plot", os.path.join(work, "run.png")] + ten)
tn, _ = run(ten)
print(f"--plot of 10 searches:     {tp * 1e3:8.1f} ms ({(tp - tn) * 1e3:.1f} ms more than the same run without it)")
PY
