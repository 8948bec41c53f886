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
# A row of a table, its cells joined by a separator: $(linha_da_tabela kTabelaDoPrimeiroCenario 0 ,)
# is the first house's row as CSV (row 0 is the table's first); no cell holds a quote.
linha_da_tabela() { # table, row, separator
  local linhas
  linhas=$(sed -n "/^inline constexpr .* $1{{\$/,/^}};/p" "$figuras_h" | sed -n 's/^ *{\(.*\)},$/\1/p')
  [ -n "$linhas" ] || { echo "no table $1 in $figuras_h" >&2; return 1; }
  local linha
  linha=$(sed -n "$(($2 + 1))p" <<<"$linhas")
  [ -n "$linha" ] || { echo "no row $2 in the table $1 of $figuras_h" >&2; return 1; }
  linha=${linha#\"}
  linha=${linha%\"}
  echo "${linha//\", \"/$3}"
}
