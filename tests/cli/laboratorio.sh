#!/bin/bash
# SPDX-License-Identifier: MIT
# "casas-cli lab" as a teacher scripts it: the same bytes on any number of threads, outputs that
# parse, and a bad rule, schedule or size refused with one message and exit 2.
# Usage: laboratorio.sh path/to/casas-cli with-plot|without-plot
set -u
cli=$1
graficos=${2:-with-plot}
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
--plot: cannot tell the picture's format from 'lab.gif' (name a .png or .svg file)|--plot lab.gif
option '--plot' needs a value|--plot
CASOS

# The comparison's picture: the same bytes on any number of threads, in both formats, a whole
# picture of its own size; a file that cannot be written is refused before anything runs.
if [ "$graficos" = without-plot ]; then
  "$cli" lab --seeds 1 --plot "$tmp/lab.png" >"$tmp/out" 2>"$tmp/err"
  [ $? -eq 2 ] || fail "--plot in a build without pictures: not exit 2"
  grep -qF "casas-cli lab: --plot: this build of casas-cli draws no pictures" "$tmp/err" ||
    fail "--plot in a build without pictures: said '$(cat "$tmp/err")'"
  [ -e "$tmp/lab.png" ] && fail "--plot in a build without pictures: wrote the picture"
else
  for formato in png svg; do
    for linhas in 1 3; do
      "$cli" lab "${comparacao[@]}" --threads "$linhas" --plot "$tmp/lab.$linhas.$formato" >"$tmp/out" 2>"$tmp/err" ||
        fail "--plot $formato on $linhas threads: exit $?: $(cat "$tmp/err")"
      cmp -s "$tmp/out" "$tmp/table.1" || fail "--plot $formato: the table changed"
    done
    cmp -s "$tmp/lab.1.$formato" "$tmp/lab.3.$formato" || fail "--plot $formato: 1 and 3 threads differ"
  done
  /usr/bin/python3 - "$tmp/lab.1.png" "$tmp/lab.1.svg" <<'PY' || fail "the pictures are not whole"
import struct, sys, xml.etree.ElementTree as ET
png = open(sys.argv[1], "rb").read()
assert png[:8] == b"\x89PNG\r\n\x1a\n" and png.endswith(b"IEND\xaeB`\x82")
largura, altura = struct.unpack(">II", png[16:24])
assert largura == 800 and altura >= 560, (largura, altura)
svg = ET.parse(sys.argv[2]).getroot()
textos = "".join(svg.itertext())
for palavra in ("Comparison of the runs", "recozimento", "descida", "reinicios", "optimum", "Share of the trials"):
    assert palavra in textos, palavra
PY
  ln -s /dev/stdout "$tmp/saida.svg"
  "$cli" lab --seeds 2 --plot "$tmp/saida.svg" >"$tmp/out" 2>"$tmp/err"
  [ $? -eq 2 ] || fail "--plot into the standard output: not exit 2"
  grep -qF "is the standard output, where the comparison goes" "$tmp/err" || fail "--plot into the standard output: said '$(cat "$tmp/err")'"
  [ -s "$tmp/out" ] && fail "--plot into the standard output: wrote to it"
  "$cli" lab --seeds 2 --plot "$tmp/nenhuma/lab.png" >"$tmp/out" 2>"$tmp/err"
  [ $? -eq 1 ] || fail "--plot into a missing folder: not exit 1"
  [ -s "$tmp/out" ] && fail "--plot into a missing folder: the comparison ran"
  grep -qF "cannot write '$tmp/nenhuma/lab.png'" "$tmp/err" || fail "--plot into a missing folder: said '$(cat "$tmp/err")'"
fi

"$cli" lab --help >"$tmp/out" || fail "--help: exit $?"
for opcao in --instance --houses --rule --schedule --run --seeds --threads --format --plot; do
  grep -q -- "$opcao" "$tmp/out" || fail "--help does not name $opcao"
done
"$cli" --help | grep -q 'casas-cli lab' || fail "the companion's --help does not point to the laboratory"

[ "$falhas" -eq 0 ] || exit 1
echo "laboratory: all cases passed"
