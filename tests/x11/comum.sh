# SPDX-License-Identifier: MIT
# Shared by the scripts that run the real program on a real X server: a private Xvfb (and, when
# asked, openbox as window manager), cleaned up on exit, and helpers to wait for and find windows.
# Source it; it sets DISPLAY.
# Nothing is taken from the calling shell: the runtime folder is the test's own, and a session
# bus is there only when the script started its own (dbus-run-session, with CASAS_OWN_BUS set).

x_tmp=$(mktemp -d)
export XDG_RUNTIME_DIR="$x_tmp/runtime"
mkdir -m 0700 "$XDG_RUNTIME_DIR"
if [ -z "${CASAS_OWN_BUS:-}" ]; then
  unset DBUS_SESSION_BUS_ADDRESS
fi
unset AT_SPI_BUS_ADDRESS WAYLAND_DISPLAY QT_QPA_PLATFORM QT_LINUX_ACCESSIBILITY_ALWAYS_ON
x_pids=()
x_cleanup() {
  for p in "${x_pids[@]}"; do kill "$p" 2>/dev/null || true; done
  # What was started may still be writing its last files as it ends (a screen reader's settings,
  # a bus's runtime files): the folder goes once they are gone, or after a few tries.
  for _ in 1 2 3 4 5 6 7 8 9 10; do
    rm -rf "$x_tmp" 2>/dev/null && return 0
    sleep 0.5
  done
  rm -rf "$x_tmp"
}
trap x_cleanup EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

# Fails, showing the log of the process that did not do what was waited for.
fail_showing() { # log message...
  local log=$1
  shift
  echo "FAIL: $*; its log ($log):" >&2
  sed 's/^/    /' "$log" >&2 2>/dev/null || echo "    (no log)" >&2
  x_state >&2
  exit 1
}

# What the display and the processes started here were doing: enough to tell a program that
# never asked for its window from a window manager that never let it be shown.
x_state() {
  echo "  the processes started here:"
  for p in "${x_pids[@]}"; do
    if kill -0 "$p" 2>/dev/null; then
      ps -o pid=,stat=,wchan:20=,etime=,time=,args= -p "$p" | cut -c1-160 | sed 's/^/    /'
    else
      echo "    $p has ended"
    fi
  done
  if [ -n "${DISPLAY:-}" ]; then
    echo "  the top-level windows on $DISPLAY:"
    xwininfo -root -children 2>&1 | sed -n 's/^ *\(0x[0-9a-f]*\)/\1/p' | while read -r id rest; do
      printf '    %s %s %s\n' "$id" "$(xwininfo -id "$id" 2>/dev/null | sed -n 's/.*Map State: *//p')" "$rest"
      case $rest in
      '"Form1"'* | '"FrmCasas"'* | '"Busca"'*)
        xprop -id "$id" WM_STATE _NET_WM_STATE WM_HINTS WM_NORMAL_HINTS 2>&1 | sed 's/^/        /' ;;
      esac
    done
  fi
  if [ -s "$x_tmp/openbox.log" ]; then
    echo "  the window manager's last words:"
    tail -n 40 "$x_tmp/openbox.log" | sed 's/^/    /'
  fi
  # Where the program stands, when it still runs.
  for p in "${x_pids[@]}"; do
    [ "$(ps -o comm= -p "$p" 2>/dev/null)" = casas ] && command -v gdb >/dev/null || continue
    echo "  where casas ($p) is:"
    timeout 60 gdb -batch -p "$p" -ex 'thread apply all bt 12' 2>/dev/null | grep '^#\|^Thread' | cut -c1-160 | sed 's/^/    /'
  done
}

# Polls a command every 50 ms until it succeeds or the limit runs out (seconds, default 60). A
# healthy run waits no longer than it must, and a machine busy with other work gets the time it
# needs: Xvfb, openbox or the program can take many seconds to come up there.
until_ok() {
  local limit=60
  if [[ $1 =~ ^[0-9]+$ ]]; then limit=$1; shift; fi
  local end=$((SECONDS + limit))
  while :; do
    if "$@"; then return 0; fi
    [ "$SECONDS" -lt "$end" ] || return 1
    sleep 0.05
  done
}

# Starts Xvfb on a free display (of CASAS_X_SCREEN pixels, 1280x1024 unless set); with "wm",
# openbox too, and waits until it manages windows. -noreset: Xvfb otherwise starts itself over
# whenever its last client leaves, and a client that connects meanwhile (the program, right after
# its own start-up check hung up) is turned away.
start_x() {
  Xvfb -displayfd 3 -screen 0 "${CASAS_X_SCREEN:-1280x1024}x24" -nolisten tcp -noreset 3>"$x_tmp/display" >"$x_tmp/xvfb.log" 2>&1 &
  x_pids+=($!)
  # The display's number is whole once its line ends; the server takes clients once a client
  # can read its screen's description.
  until_ok grep -q '^[0-9][0-9]*$' "$x_tmp/display" || fail_showing "$x_tmp/xvfb.log" "Xvfb did not start"
  export DISPLAY=":$(head -n1 "$x_tmp/display")"
  until_ok sh -c 'xdpyinfo >/dev/null 2>&1' || fail_showing "$x_tmp/xvfb.log" "Xvfb on $DISPLAY takes no client"
  if [ "${1:-}" = wm ]; then
    start_openbox
    until_ok openbox_manages || fail_showing "$x_tmp/openbox.log" "openbox did not start"
  fi
}

# openbox claims the screen (and names itself on the root window) well before it has finished
# starting; a window mapped in between can be lost to it, never shown. What it runs once
# started (--startup) marks it ready.
start_openbox() {
  rm -f "$x_tmp/openbox.ready"
  # With its debugging lines, which say what it made of each window, for a failure to show.
  openbox --debug --startup "touch $x_tmp/openbox.ready" >>"$x_tmp/openbox.log" 2>&1 &
  openbox_pid=$!
  x_pids+=("$openbox_pid")
}
# Whether openbox manages the screen; should it have ended on its way up (a loaded machine can
# make its first connection fail), it is started again.
openbox_manages() {
  [ -e "$x_tmp/openbox.ready" ] && xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && return 0
  kill -0 "$openbox_pid" 2>/dev/null || start_openbox
  return 1
}

# The accessibility bus of the session, as a desktop session starts it; needs the session bus.
start_accessibility_bus() {
  [ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] || fail "the accessibility bus needs the script's own session bus"
  /usr/libexec/at-spi-bus-launcher --launch-immediately >"$x_tmp/atspi.log" 2>&1 &
  x_pids+=($!)
  # The program looks for it once, when it starts: it must be there first.
  until_ok dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
    >/dev/null 2>&1 || fail_showing "$x_tmp/atspi.log" "the accessibility bus did not start"
}

# Closes the main window as its title-bar button does and expects the program to end with 0.
close_and_expect_exit_0() { # pid
  local pid=$1 rc=0
  wmctrl -i -c "$(window_of Form1)"
  until_ok sh -c "! kill -0 $pid 2>/dev/null" || fail_showing "$x_tmp/casas.log" "casas still runs after its main window was closed"
  wait "$pid" || rc=$?
  [ "$rc" -eq 0 ] || { cat "$x_tmp/casas.log" >&2; fail "casas ended with exit code $rc"; }
  echo "ok: casas ended with exit code 0"
}

# Starts the program under test (the command and its arguments, `env VAR=value` first where it
# needs an environment of its own), its output in casas.log, and waits for its main window.
start_casas() {
  "$@" >"$x_tmp/casas.log" 2>&1 &
  x_pids+=($!)
  until_ok window_shown Form1 || fail_showing "$x_tmp/casas.log" "Form1 never appeared"
}

window_of() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1; }
window_shown() { [ -n "$(window_of "$1")" ]; }
window_gone() { [ -z "$(window_of "$1")" ]; }

# Clicks at a point of a window's client area.
click_in() { xdotool mousemove --window "$(window_of "$1")" "$2" "$3" click 1; }
