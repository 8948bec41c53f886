#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# casas-cli against a hello-world C++ program built the same way (g++, C++20, -O2, PIE, Debian's
# hardening): the start of `--version` and of one `scenario`, side by side in one run, median of
# many starts; the libraries each loads; then long runs: the time per action of 100,000
# scenarios and of 10,000 searches, the peak memory for 100,000 actions with and without
# --trace, and the time of --plot for a run of 10 searches. Prints figures and ratios; it judges
# nothing (the suite checks that memory does not grow and that no Qt library is linked).
# Usage: bench/cli_ratios.sh [path/to/casas-cli]
set -euo pipefail
cd "$(dirname "$0")/.."
cli=$(realpath "${1:-build/default/bin/casas-cli}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat >"$work/hello.cpp" <<'CPP'
#include <iostream>
int main() { std::cout << "hello, world\n"; }
CPP
g++ -std=c++20 -O2 -fPIE -pie -D_FORTIFY_SOURCE=2 -fstack-protector-strong -Wl,-z,relro -Wl,-z,now \
  "$work/hello.cpp" -o "$work/hello"
echo "libraries loaded: hello $(ldd "$work/hello" | wc -l), casas-cli $(ldd "$cli" | wc -l)" \
  "($(ldd "$cli" | grep -ci qt) of them Qt's)"

/usr/bin/python3 - "$cli" "$work" <<'PY'
import os, resource, statistics, subprocess, sys, time

cli, work = sys.argv[1], sys.argv[2]
hello = os.path.join(work, "hello")

def start_time(args, runs=300):
    """Median wall time of a start, in ms."""
    times = []
    for _ in range(runs):
        t = time.perf_counter()
        subprocess.run(args, stdout=subprocess.DEVNULL, check=True)
        times.append(time.perf_counter() - t)
    return statistics.median(times) * 1e3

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

# Interleaved, so that a change in the machine's load touches all three alike.
h, v, s = [], [], []
for _ in range(5):
    h.append(start_time([hello], 60))
    v.append(start_time([cli, "--version"], 60))
    s.append(start_time([cli, "scenario"], 60))
h, v, s = statistics.median(h), statistics.median(v), statistics.median(s)
print(f"start, hello world:        {h:8.2f} ms")
print(f"start, casas-cli --version:{v:8.2f} ms  ({v / h:.2f} x hello world)")
print(f"start, casas-cli scenario: {s:8.2f} ms  ({s / h:.2f} x hello world)")

def write(name, text):
    path = os.path.join(work, name)
    with open(path, "w") as f:
        f.write(text)
    return path

scenarios = write("scenarios.txt", "scenario\n" * 100000)
searches = write("searches.txt", "scenario\n" + "search\n" * 10000)
mixed = write("mixed.txt", "scenario search\n" * 50000)
trace = os.path.join(work, "trace.csv")
ts, _ = run(["--format", "none", "--actions", scenarios])
tb, _ = run(["--format", "none", "--actions", searches])
print(f"100000 scenarios:          {ts:8.2f} s  = {ts / 1e5 * 1e6:6.1f} us per scenario")
print(f"10000 searches:            {tb:8.2f} s  = {tb / 1e4 * 1e6:6.1f} us per search")

t1, m1 = run(["scenario"])
t, m = run(["--actions", mixed])
tt, mt = run(["--actions", mixed, "--trace", trace])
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
