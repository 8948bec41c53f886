// SPDX-License-Identifier: MIT
// The published figures for JavaScript tests, read from FigurasPublicadas.h, where they are
// written once for the tests of every language.
import { readFileSync } from 'node:fs';

const ficheiro = new URL('./FigurasPublicadas.h', import.meta.url);
const cabecalho = readFileSync(ficheiro, 'utf8');

// A figure's value, as the C++ header gives it: figura('kTotalDoPrimeiroCenario') is the first
// scenario's total.
export function figura(nome) {
  const achado = cabecalho.match(new RegExp(`^inline constexpr [a-z:0-9_]* ${nome} = (\\d+);`, 'm'));
  if (!achado) throw new Error(`no figure ${nome} in ${ficheiro.pathname}`);
  return Number(achado[1]);
}

// A table of texts, as the C++ header gives it: its rows, each an array of its cells.
export function tabela(nome) {
  const inicio = cabecalho.match(new RegExp(`^inline constexpr .* ${nome}\\{\\{$`, 'm'));
  if (!inicio) throw new Error(`no table ${nome} in ${ficheiro.pathname}`);
  const corpo = cabecalho.slice(inicio.index + inicio[0].length, cabecalho.indexOf('}};', inicio.index));
  const linhas = [...corpo.matchAll(/^ *\{(.*)\},$/gm)].map((linha) => [...linha[1].matchAll(/"([^"]*)"/g)].map((c) => c[1]));
  if (linhas.length === 0) throw new Error(`the table ${nome} in ${ficheiro.pathname} has no rows`);
  return linhas;
}
