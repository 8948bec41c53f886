#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The program's real road under valgrind's memcheck, on Xvfb with a window manager: start,
# two scenarios with searches, close each, close the main window. Any invalid access, or any
# block definitely or indirectly lost, fails the run; what system libraries keep for the life
# of the process is listed, with reasons, in memcheck.supp.
# The road runs as people start the program: with no session bus at all (over ssh -X, from a
# bare X session), or inside a desktop session with its bus and the accessibility bus on.
# Usage: memcheck.sh no-bus|session-bus path/to/casas
set -euo pipefail
mode=$1
casas=$2
here=$(cd "$(dirname "$0")" && pwd)

case "$mode" in
no-bus) ;;
session-bus) source "$here/barramento_proprio.sh" ;;
*) echo "usage: memcheck.sh no-bus|session-bus path/to/casas" >&2; exit 2 ;;
esac

source "$here/comum.sh"
start_x wm
if [ "$mode" = session-bus ]; then
  start_accessibility_bus
  # Qt only speaks to the accessibility bus when told that assistive technology is in use.
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
fi

valgrind --tool=memcheck --leak-check=full --errors-for-leak-kinds=definite,indirect \
  --show-leak-kinds=definite,indirect --error-exitcode=1 --num-callers=30 \
  --suppressions="$here/memcheck.supp" --gen-suppressions=all \
  "$casas" >"$x_tmp/casas.log" 2>"$x_tmp/valgrind.log" &
casas_pid=$!
x_pids+=("$casas_pid")

slow=300 # valgrind runs the program some 30 times slower, and a busy machine slower still
until_ok "$slow" window_shown Form1 || fail_showing "$x_tmp/valgrind.log" "Form1 never appeared"
for scenario in 1 2; do
  # "Solução Inicial" sits at (240, 16), 75 x 25; "Simulate Annealing" at (312, 16), 147 x 25.
  # The main window takes clicks again a moment after the previous scenario's window is gone;
  # a click while the scenario's window is already opening is blocked, so a second try is safe.
  click_in Form1 277 28
  if ! until_ok 20 window_shown FrmCasas; then
    click_in Form1 277 28
    until_ok "$slow" window_shown FrmCasas || fail "FrmCasas never appeared (scenario $scenario)"
  fi
  sleep 1
  click_in FrmCasas 385 28
  sleep 1
  click_in FrmCasas 385 28
  sleep 1
  wmctrl -i -c "$(window_of FrmCasas)"
  until_ok "$slow" window_gone FrmCasas || fail "FrmCasas did not close (scenario $scenario)"
  echo "ok: scenario $scenario"
done
# The main window takes the focus back once the results window is gone; under valgrind on a busy
# machine that can take a while, and a program that died on the way is shown with its log.
until_ok "$slow" window_shown Form1 || fail_showing "$x_tmp/valgrind.log" "Form1 not shown after the scenarios"
wmctrl -i -c "$(window_of Form1)"
until_ok "$slow" sh -c "! kill -0 $casas_pid 2>/dev/null" || fail_showing "$x_tmp/valgrind.log" "casas still runs"
set +e
wait "$casas_pid"
rc=$?
set -e
grep -E "ERROR SUMMARY|definitely lost|indirectly lost" "$x_tmp/valgrind.log" || true
if [ "$rc" -ne 0 ]; then
  cat "$x_tmp/valgrind.log" >&2
  fail "memcheck found errors or leaks (exit code $rc, $mode)"
fi
echo "ok: memcheck clean ($mode)"
