#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds and runs every test twice: in the plain build, then under AddressSanitizer (with its
# leak checker) and UndefinedBehaviorSanitizer; then builds and checks the Debian package and
# fuzzes the model for a minute.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/bootstrap.sh
jobs=$(nproc)

echo "=== formatting ==="
git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror
echo "the sources follow .clang-format"
unlicensed=$(git ls-files '*.cpp' '*.h' '*.sh' '*.py' '*CMakeLists.txt' '*.cmake' .ci/run |
  xargs grep -L -m1 'SPDX-License-Identifier: MIT' || true)
[ -z "$unlicensed" ] || { echo "FAIL: no SPDX licence line in: $unlicensed" >&2; exit 1; }
echo "every source file names its licence"

for preset in default sanitize; do
  echo "=== ${preset} build ==="
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  ctest --preset "$preset" -j "$jobs"
done

echo "=== the Debian package ==="
bash scripts/package_check.sh

echo "=== fuzzing the model ==="
bash scripts/fuzz.sh 60
