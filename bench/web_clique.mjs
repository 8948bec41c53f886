// SPDX-License-Identifier: MIT
// A search clicked through the page against the native companion's search, side by side in one
// run: in headless Chromium, "Simulate Annealing" clicked as a person's click reaches it (the
// handler, the table and the total written, the page laid out again), each click's time the
// median of several runs; casas-cli's search with its start-up taken out by a run of one.
//   node bench/web_clique.mjs build/web/site build/default/bin/casas-cli [clicks]

import { execFileSync } from 'node:child_process';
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
const nativa = mediana([1, 2, 3, 4, 5].map(() => (tempoDoCli(n + 1) - tempoDoCli(1)) / n));

let pagina = NaN;
await comPagina(async ({ pagina: p }) => {
  pagina = await p.evaluate((n) => {
    const botao = document.getElementById('BitBtn1');
    const medidas = [];
    for (let vez = 0; vez < 5; ++vez) {
      document.getElementById('Button1').click();
      for (let j = 0; j < 20; ++j) botao.click(); // warm-up
      const t0 = performance.now();
      for (let j = 0; j < n; ++j) {
        botao.click();
        void document.getElementById('Label1').offsetHeight; // laid out, as a screen would show it
      }
      medidas.push((performance.now() - t0) / n);
      document.getElementById('FrmCasas-fechar').click();
    }
    return medidas.sort((a, b) => a - b)[2];
  }, n);
});

console.log(`a search: native casas-cli ${nativa.toFixed(4)} ms, clicked through the page in Chromium ${pagina.toFixed(4)} ms ` +
  `(${n} clicks): ${(pagina / nativa).toFixed(2)}x native (goal: at most 2x)`);
