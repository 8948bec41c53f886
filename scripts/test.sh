#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds and runs every test, in stages that can also be run alone:
#   format    the sources follow .clang-format, and every file names its licence
#   default   the plain build and its whole suite
#   web       the program in a web browser (the web preset, emscripten): its tests under node and
#             the page in headless Chromium, held against the native casas-cli bit for bit
#   sanitize  the whole suite again under AddressSanitizer (with its leak checker) and
#             UndefinedBehaviorSanitizer
#   options   builds with parts left out: the model and the companion alone, and no tests
#   package   the Debian package: lintian, hardening, installed and purged, built twice the same
#   fuzz      a minute of fuzzing, the model and what casas-cli reads
# With no argument it runs them all, in that order, as CI does:
#   bash scripts/test.sh                  everything
#   bash scripts/test.sh default fuzz     two stages
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/bootstrap.sh
source scripts/configurar.sh
source tests/support/figuras.sh
jobs=$(nproc)

# A stage that lacks a tool says so before it starts, naming the stage, the tool and what for,
# rather than stopping later at "command not found".
requer() { # stage, command, what the stage does with it
  command -v "$2" >/dev/null && return
  echo "the $1 stage needs $2 ($3), which is not installed: scripts/bootstrap.sh installs it" >&2
  exit 1
}
requer_compilacao() { # stage
  requer "$1" cmake "to configure the build"
  requer "$1" ninja "the presets' generator"
  requer "$1" g++ "to compile"
}

stage_format() {
  requer format git "to list the sources"
  requer format clang-format "to check their layout"
  git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror
  echo "the sources follow .clang-format"
  local unlicensed
  unlicensed=$(git ls-files '*.cpp' '*.h' '*.sh' '*.py' '*CMakeLists.txt' '*.cmake' 'packaging/completions/*' .ci/run |
    xargs grep -L -m1 'SPDX-License-Identifier: MIT' || true)
  [ -z "$unlicensed" ] || { echo "FAIL: no SPDX licence line in: $unlicensed" >&2; exit 1; }
  echo "every source file names its licence"
}

stage_build_and_test() { # preset
  requer_compilacao "$1"
  requer "$1" python3 "to check that every test carries its room and its kind"
  configure "$1"
  cmake --build --preset "$1" -j "$jobs"
  ctest --preset "$1" -j "$jobs"
  # Every test carries its room and its kind, which the quick loop and CI's filters go by.
  python3 tests/support/rotulos.py "build/$1"
}
stage_default() { stage_build_and_test default; }
stage_sanitize() { stage_build_and_test sanitize; }
# The web build is held against the native one: its casas-cli and the arithmetic's sample are
# built first (at once, when the default stage has run).
stage_web() {
  requer_compilacao web
  requer web emcc "emscripten, to compile the model to WebAssembly"
  requer web node "to run the web build's tests and drive the page"
  requer web npm "to install the page tests' driver and checker from package-lock.json"
  requer web chromium "the browser the page is tested in"
  local node_maior
  node_maior=$(node -p 'process.versions.node.split(".")[0]')
  [ "$node_maior" -ge 18 ] || { echo "the web stage needs Node 18 or newer; node is $(node --version)" >&2; exit 1; }
  configure default
  cmake --build --preset default -j "$jobs" --target casas-cli amostra_estendida
  npm ci --no-audit --no-fund ||
    { echo "the web stage's npm ci failed: it fetches the page tests' driver and checker from the npm registry" >&2; exit 1; }
  stage_build_and_test web
}

# Each option works alone: a plain configure and build, as someone who wants only a part does it.
stage_options() {
  requer options cmake "to configure the build"
  requer options make "the plain build's generator"
  requer options g++ "to compile"
  local tree=build/options-model-cli
  cmake -S . -B "$tree" -DCASAS_WARNINGS_AS_ERRORS=ON -DCASAS_BUILD_UI=OFF -DCASAS_BUILD_PLOT=OFF \
    -DBUILD_TESTING=OFF -DCASAS_BUILD_BENCH=OFF >/dev/null
  cmake --build "$tree" -j "$jobs"
  ! grep -q '^Qt6_DIR:' "$tree/CMakeCache.txt" || { echo "FAIL: the model-and-companion build looked for Qt" >&2; exit 1; }
  local primeiro
  primeiro=$(figura kTotalDoPrimeiroCenario)
  "$tree/bin/casas-cli" scenario | grep -qx "scenario 1, after scenario: total $primeiro" ||
    { echo "FAIL: the model-and-companion build's casas-cli" >&2; exit 1; }
  local rc=0
  "$tree/bin/casas-cli" --plot "$tree/p.png" scenario search 2>/dev/null || rc=$?
  [ "$rc" -eq 2 ] || { echo "FAIL: --plot in a build without pictures: exit $rc, not 2" >&2; exit 1; }
  rc=0
  "$tree/bin/casas-cli" lab --seeds 1 --plot "$tree/p.png" >/dev/null 2>&1 || rc=$?
  [ "$rc" -eq 2 ] || { echo "FAIL: lab --plot in a build without pictures: exit $rc, not 2" >&2; exit 1; }
  echo "ok: the model and the companion alone, with no Qt: casas-cli reads $primeiro and refuses --plot"
  tree=build/options-no-tests
  cmake -S . -B "$tree" -DCASAS_WARNINGS_AS_ERRORS=ON -DBUILD_TESTING=OFF >/dev/null
  cmake --build "$tree" -j "$jobs"
  echo "ok: everything but the tests, benchmarks included"
}

stage_package() {
  requer package cpack "to make the Debian package"
  requer package lintian "Debian's checks of the package"
  requer package hardening-check "to check the installed programs' hardening (devscripts)"
  bash scripts/package_check.sh
}
stage_fuzz() {
  requer fuzz clang "to build the fuzz targets with libFuzzer"
  bash scripts/fuzz.sh 60
}

stages=("$@")
[ ${#stages[@]} -gt 0 ] || stages=(format default web sanitize options package fuzz)
for stage in "${stages[@]}"; do
  case "$stage" in
  format | default | web | sanitize | options | package | fuzz) ;;
  *) echo "unknown stage '$stage' (use format, default, web, sanitize, options, package or fuzz)" >&2; exit 2 ;;
  esac
done
for stage in "${stages[@]}"; do
  echo "=== $stage ==="
  start=$SECONDS
  "stage_$stage"
  echo "=== $stage: done in $((SECONDS - start)) s ==="
done
