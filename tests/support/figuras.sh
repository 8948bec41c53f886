# SPDX-License-Identifier: MIT
# The published figures for shell tests, read from FigurasPublicadas.h. Source it.
# Usage: $(figura kTotalDoPrimeiroCenario)
figuras_h="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/FigurasPublicadas.h"
figura() {
  local valor
  valor=$(sed -n "s/^inline constexpr [a-z:0-9_]* $1 = \([0-9]*\);.*/\1/p" "$figuras_h")
  [ -n "$valor" ] || { echo "no figure $1 in $figuras_h" >&2; return 1; }
  echo "$valor"
}
