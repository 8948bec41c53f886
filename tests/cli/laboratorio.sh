#!/bin/bash
# SPDX-License-Identifier: MIT
# "casas-cli lab" as a teacher scripts it: the same bytes on any number of threads, outputs that
# parse, and a bad rule, schedule or size refused with one message and exit 2.
# Usage: laboratorio.sh path/to/casas-cli
set -u
cli=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
falhas=0
fail() {
  echo "FAIL: $*" >&2
  falhas=$((falhas + 1))
}

# One comparison of every kind on two schedules, on 1, 2 and 4 threads, in every format.
comparacao=(--run recozimento --run descida --run reinicios --rule vizinhas --seeds 12
  --schedule inicial=300,final=1,alfa=0.8,iteracoes=20 --schedule inicial=30,final=1,alfa=0.5,iteracoes=50)
for formato in table csv json; do
  for linhas in 1 2 4; do
    "$cli" lab "${comparacao[@]}" --format "$formato" --threads "$linhas" >"$tmp/$formato.$linhas" 2>"$tmp/err" ||
      fail "$formato on $linhas threads: exit $?: $(cat "$tmp/err")"
  done
  cmp -s "$tmp/$formato.1" "$tmp/$formato.2" || fail "$formato: 1 and 2 threads differ"
  cmp -s "$tmp/$formato.1" "$tmp/$formato.4" || fail "$formato: 1 and 4 threads differ"
done
/usr/bin/python3 - "$tmp/json.1" "$tmp/csv.1" <<'PY' || fail "the JSON and the CSV do not agree"
import csv, json, sys
dados = json.load(open(sys.argv[1]))
linhas = list(csv.DictReader(open(sys.argv[2])))
assert len(dados["rows"]) == 6, len(dados["rows"])
assert len(linhas) == 6 * 12, len(linhas)
for linha in dados["rows"]:
    melhores = [r["best"] for r in linha["runs"]]
    assert linha["best"] == min(melhores) and linha["worst"] == max(melhores)
    assert linha["reached"] == sum(b == linha["optimum"]["cost"] for b in melhores)
    assert linha["optimum"]["exact"] is True
    assert all(int(l["best_cost"]) >= linha["optimum"]["cost"] for l in linhas)
PY
grep -q '^recozimento .* inicial=300,final=1,alfa=0.8,iteracoes=20,estilo=50,penalidade=100$' "$tmp/table.1" ||
  fail "the table has no annealing row for the first schedule"

# A rule without an exact method says its figure is a bound.
"$cli" lab --rule ambas --seeds 2 >"$tmp/out" || fail "ambas: exit $?"
grep -q 'lower bound' "$tmp/out" || fail "ambas: the bound is not called one"

# Bad command lines: one message naming the fault, a pointer to the help, exit 2, no output.
while IFS='|' read -r esperado argumentos; do
  [ -z "$esperado" ] && continue
  read -ra args <<<"$argumentos"
  "$cli" lab "${args[@]}" >"$tmp/out" 2>"$tmp/err"
  rc=$?
  [ "$rc" -eq 2 ] || fail "lab $argumentos: exit $rc, not 2"
  [ -s "$tmp/out" ] && fail "lab $argumentos: wrote to standard output"
  head -1 "$tmp/err" | grep -qF "casas-cli lab: $esperado" || fail "lab $argumentos: said '$(head -1 "$tmp/err")'"
  [ "$(wc -l <"$tmp/err")" -eq 2 ] || fail "lab $argumentos: more than one message"
done <<'CASOS'
unknown rule 'sorte'|--rule sorte
unknown run 'lento'|--run lento
unknown format 'xml'|--format xml
bad --schedule 'alfa=2': Alfa must lie strictly between 0 and 1|--schedule alfa=2
bad --schedule 'iteracoes=0': schedule needs at least one trial per level|--schedule iteracoes=0
bad --schedule 'inicial=1e400': schedule's inicial must be a finite number|--schedule inicial=1e400
bad --schedule 'alfa=0.9999999,iteracoes=100000'|--schedule alfa=0.9999999,iteracoes=100000
bad instance: houses must lie between 2 and 32, got 1|--houses 1
bad instance: artists must lie between 1 and 256, got 1000|--artists 1000
bad instance: the built-in instance has 6 houses|--instance embutida --nights 5
bad instance: unknown instance 'grande'|--instance grande
--seeds needs a whole number from 1 to 100000, got '0'|--seeds 0
the comparison would make |--seeds 100 --schedule alfa=0.999,iteracoes=1000
--threads needs a whole number from 1 to 256, got 'x'|--threads x
option '--rule' needs a value|--rule
unknown option '--cooling'|--cooling 3
unexpected argument 'search'|search
CASOS

"$cli" lab --help >"$tmp/out" || fail "--help: exit $?"
for opcao in --instance --houses --rule --schedule --run --seeds --threads --format; do
  grep -q -- "$opcao" "$tmp/out" || fail "--help does not name $opcao"
done
"$cli" --help | grep -q 'casas-cli lab' || fail "the companion's --help does not point to the laboratory"

[ "$falhas" -eq 0 ] || exit 1
echo "laboratory: all cases passed"
