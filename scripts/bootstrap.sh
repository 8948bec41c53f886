#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs, from Debian's packages, everything the build, the tests and the program need, and
# skips what is already there. Safe to run again and again.
set -euo pipefail

PACKAGES=(
  g++ make cmake git clang-format     # the toolchain
  libgtest-dev libbenchmark-dev       # tests and benchmarks of the model
  qt6-base-dev libxcb1-dev            # the windows, and the X connection under them
  librsvg2-bin                        # the icon drawn from its SVG at build time
  qt6-svg-dev                         # casas-cli's pictures of a run as SVG
  libqt6opengl6-dev                   # Qt OpenGL's CMake files, which Qt's own recommend
  weston qt6-wayland                  # the windows on a headless Wayland compositor
  xvfb xauth openbox                  # a real X server and window manager for the window tests
  x11-utils wmctrl xdotool            # to read frames and close and click windows on it
  dbus-daemon at-spi2-core python3-pyatspi  # to read the windows as a screen reader does
  fonts-liberation fonts-dejavu-core  # the windows' fonts
  clang libclang-rt-14-dev valgrind   # the model's fuzz target; the program under memcheck
  dpkg-dev desktop-file-utils         # the Debian package and its desktop entry
  help2man man-db lintian appstream   # its manual pages, and Debian's checks of the package
  devscripts                          # hardening-check, on the installed programs
  ninja-build strace                  # the presets' generator; system calls seen by the tests
  qt6-l10n-tools qt6-translations-l10n  # the windows' catalogues, and Qt's own in Portuguese
  qt6-base-private-dev                # a window test switches on Qt's accessibility to hear what is announced
  orca speech-dispatcher              # a real screen reader, its speech caught in a file
  emscripten chromium nodejs          # the page: the model in WebAssembly, tested headless
  firefox-esr                         # the page's key cases in a second browser, over WebDriver BiDi
  bash-completion zsh fish            # casas-cli's completions, loaded by each shell in the tests
)

# npm installs the page tests' driver and checker from package-lock.json. Debian's nodejs comes
# without it, in a package of its own; a nodejs from elsewhere may bundle it, and its package then
# conflicts with Debian's npm: so npm is asked for only when there is none.
if ! command -v npm >/dev/null; then
  PACKAGES+=(npm)
fi

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  SUDO="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
