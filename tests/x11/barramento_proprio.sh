# SPDX-License-Identifier: MIT
# Sourced first by a script that needs a session bus: runs the script again inside a session bus
# of its own (dbus-run-session), as a desktop session would give it, whatever the calling shell
# has. comum.sh then keeps that bus and drops any other.
if [ -z "${CASAS_OWN_BUS:-}" ]; then
  export CASAS_OWN_BUS=1
  exec dbus-run-session -- bash "$0" "$@"
fi
