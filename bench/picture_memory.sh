#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The picture's memory at any length of run: casas-cli's peak memory drawing --plot for 10,000,
# 100,000 and 1,000,000 searches (the run's store keeps the last searches' trials and a bounded
# summary, so the three should be alike, under 150 MB), and, given the web build's casas.js,
# what the page's module holds at 1,000 to 100,000 searches and after the scenario closes.
# Prints figures; it judges nothing. A million searches take several minutes.
# Usage: bench/picture_memory.sh [path/to/casas-cli] [path/to/site/casas.js]
set -euo pipefail
cd "$(dirname "$0")/.."
cli=$(realpath "${1:-build/default/bin/casas-cli}")
modulo=${2:-build/web/site/casas.js}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for buscas in 10000 100000 1000000; do
  awk -v n="$buscas" 'BEGIN { print "scenario"; for (i = 0; i < n; ++i) print "search" }' >"$work/acoes.txt"
  /usr/bin/time -f '%M %e' -o "$work/tempo" "$cli" --format none --plot "$work/run.png" --actions "$work/acoes.txt"
  read -r kib segundos <"$work/tempo"
  echo "casas-cli --plot, $buscas searches: peak $((kib / 1024)) MB ($kib KiB), ${segundos} s"
done
if [ -f "$modulo" ]; then
  node --no-experimental-fetch --input-type=module - "$(realpath "$modulo")" <<'JS'
import { carregarCasas } from './tools/web/casas.mjs';
const Casas = await carregarCasas(process.argv[2]);
const s = new Casas.Sessao(0);
const mb = (b) => `${(b / 1048576).toFixed(2)} MB`;
const antes = Casas.memoriaEmUso();
s.abrirCenario();
for (let i = 1; i <= 100000; ++i) {
  s.buscar();
  if (i === 1000 || i === 10000 || i === 100000) {
    const json = s.grafico().length;
    console.log(`page module, ${i} searches: heap in use ${mb(Casas.memoriaEmUso() - antes)}, WebAssembly memory ${mb(Casas.HEAP8.length)}, picture JSON ${json} bytes`);
  }
}
s.fecharCenario();
console.log(`page module, scenario closed: heap in use ${mb(Casas.memoriaEmUso() - antes)} more than before it opened`);
s.delete();
JS
else
  echo "no page module at $modulo: build the web preset to measure it"
fi
