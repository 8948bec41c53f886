// SPDX-License-Identifier: MIT
// A search clicked through the page against the native companion's search, side by side in one
// run: in headless Chromium, and in Firefox ESR where it is installed, "Simulate Annealing"
// clicked as a person's click reaches it (the handler, the table and the total written, the page
// laid out again), each click's time the median of several runs; beside it, the module's call
// alone in the same page, which tells what the page adds to the search, and the first click on a
// scenario, whose table it changes. casas-cli's search has
// its start-up taken out by a run of one, and is timed before and after the browsers, so a
// machine whose load moves meanwhile shows it.
//   node bench/web_clique.mjs build/web/site build/default/bin/casas-cli [clicks]

import { execFileSync } from 'node:child_process';
import { comFirefox, semFirefox } from '../tools/web/firefox.mjs';
import { comPagina } from '../tools/web/pagina.mjs';

const [site = 'build/web/site', casasCli = 'build/default/bin/casas-cli', cliques = '1000'] = process.argv.slice(2);
const n = Number(cliques);
process.env.CASAS_SITE = site;
const mediana = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

function tempoDoCli(buscas) {
  const t0 = performance.now();
  execFileSync(casasCli, ['--format', 'none', 'scenario', ...Array(buscas).fill('search')]);
  return performance.now() - t0;
}
const nativa = () => mediana([1, 2, 3, 4, 5].map(() => (tempoDoCli(n + 1) - tempoDoCli(1)) / n));

// In the page: five rounds of n clicks, each on a scenario of its own, and as many calls of the
// module alone; the median round of each, in ms a search.
function medirNaPagina(n) {
  const botao = document.getElementById('BitBtn1');
  const rodada = (fazer) => {
    document.getElementById('Button1').click();
    for (let j = 0; j < 20; ++j) fazer(); // warm-up
    const t0 = performance.now();
    for (let j = 0; j < n; ++j) fazer();
    const ms = (performance.now() - t0) / n;
    document.getElementById('FrmCasas-fechar').click();
    return ms;
  };
  const sessao = globalThis.casas.sessao;
  const cliques = [], modulo = [];
  for (let vez = 0; vez < 5; ++vez) {
    cliques.push(rodada(() => {
      botao.click();
      void document.getElementById('Label1').offsetHeight; // laid out, as a screen would show it
    }));
    modulo.push(rodada(() => sessao.buscarNaJanela()));
  }
  // The first click on a scenario changes its table, which the clicks after it mostly keep: the
  // mean over many scenarios (the page's clock may count in tenths of a millisecond).
  const laidOut = () => void document.getElementById('Label1').offsetHeight;
  let primeiros = 0;
  const cenarios = Math.max(20, Math.ceil(n / 10));
  for (let vez = 0; vez < cenarios; ++vez) {
    document.getElementById('Button1').click();
    laidOut();
    const t0 = performance.now();
    botao.click();
    laidOut();
    primeiros += performance.now() - t0;
    document.getElementById('FrmCasas-fechar').click();
  }
  const meio = (v) => v.sort((a, b) => a - b)[2];
  return { clique: meio(cliques), modulo: meio(modulo), primeiro: primeiros / cenarios, cenarios };
}

const antes = nativa();
const navegadores = [];
await comPagina(async ({ pagina }) => navegadores.push(['Chromium', await pagina.evaluate(medirNaPagina, n)]));
const faltaFirefox = semFirefox();
if (!faltaFirefox) await comFirefox(async ({ pagina }) => navegadores.push(['Firefox ESR', await pagina.evaluate(medirNaPagina, n)]));
const depois = nativa();
const base = (antes + depois) / 2;

console.log(`a search, ${n} clicks: native casas-cli ${base.toFixed(4)} ms (${antes.toFixed(4)} before the browsers, ${depois.toFixed(4)} after)`);
for (const [nome, { clique, modulo, primeiro, cenarios }] of navegadores) {
  console.log(`  ${nome.padEnd(11)} clicked through the page ${clique.toFixed(4)} ms: ${(clique / base).toFixed(2)}x native (goal: at most 2x); ` +
    `the module's call alone ${modulo.toFixed(4)} ms: ${(modulo / base).toFixed(2)}x`);
  console.log(`  ${''.padEnd(11)} the first click on a scenario, which changes its table: ${primeiro.toFixed(4)} ms (the mean over ${cenarios})`);
}
if (faltaFirefox) console.log(`  Firefox ESR not measured: ${faltaFirefox}`);
