#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a program on weston's headless backend, in a runtime folder of its own, and passes on its
# exit code. Nothing is taken from the calling shell: no display, no bus, no runtime folder.
# Usage: no_weston.sh program [argument...]
set -euo pipefail
tmp=$(mktemp -d)
weston_pid=""
cleanup() {
  [ -z "$weston_pid" ] || kill "$weston_pid" 2>/dev/null || true
  rm -rf "$tmp"
}
trap cleanup EXIT

unset DISPLAY WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS QT_QPA_PLATFORM
export XDG_RUNTIME_DIR="$tmp/runtime"
mkdir -m 0700 "$XDG_RUNTIME_DIR"
weston --backend=headless-backend.so --socket=casas-wayland --idle-time=0 --width=1280 --height=1024 \
  >"$tmp/weston.log" 2>&1 &
weston_pid=$!
# Up to a minute: a busy machine can take many seconds to start weston.
end=$((SECONDS + 60))
while [ "$SECONDS" -lt "$end" ]; do
  [ -S "$XDG_RUNTIME_DIR/casas-wayland" ] && break
  kill -0 "$weston_pid" 2>/dev/null || { cat "$tmp/weston.log" >&2; echo "FAIL: weston ended" >&2; exit 1; }
  sleep 0.05
done
[ -S "$XDG_RUNTIME_DIR/casas-wayland" ] || { cat "$tmp/weston.log" >&2; echo "FAIL: weston did not start" >&2; exit 1; }

# Under AddressSanitizer, allocations are traced with the full unwinder. Mesa's EGL, which Qt's
# Wayland platform sets up for its window decorations, keeps an allocation made inside a software
# driver that it unloads before the leak check; only a full trace reaches the frames in Mesa's own
# library that tests/lsan.supp names (a fast one stops in the unloaded driver).
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}fast_unwind_on_malloc=0"
WAYLAND_DISPLAY=casas-wayland QT_QPA_PLATFORM=wayland "$@"
