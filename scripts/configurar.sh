# SPDX-License-Identifier: MIT
# Sourced by the scripts that build: configure PRESET configures a preset's tree, quietly. A tree
# configured before the presets chose Ninja as their generator is configured afresh, since CMake
# will not change the generator of a tree.
configure() { # preset
  local cache="build/$1/CMakeCache.txt"
  if [ -f "$cache" ] && ! grep -qx 'CMAKE_GENERATOR:INTERNAL=Ninja' "$cache"; then
    echo "build/$1 was configured with another generator: configuring it afresh" >&2
    rm -rf "build/$1"
  fi
  cmake --preset "$1" >/dev/null
}
