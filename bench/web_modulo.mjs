// SPDX-License-Identifier: MIT
// The web build measured against the native one (a benchmark: figures to read, no pass or fail
// but for a difference in bytes). Prints:
//  - bit for bit: for 3 runs of 400 random clicks (scenario, search, close), whether the views and
//    search draw counts read from the module under node, and from the module in the page in
//    headless Chromium, are the very bytes `casas-cli --format json --stats` writes;
//  - the module's ready time (node: load to a working session; Chromium: navigation to the page
//    ready, by the page's clock), medians;
//  - a search's time in the module (node and Chromium) against the native companion's: ratio;
//  - the site's size, each file gzipped as a server sends it.
// Usage: node web_modulo.mjs SITE-FOLDER NATIVE-CASAS-CLI
import { execFileSync } from 'node:child_process';
import { readdirSync, readFileSync, statSync } from 'node:fs';
import path from 'node:path';
import { performance } from 'node:perf_hooks';
import { gzipSync } from 'node:zlib';
import { acoesAleatorias, carregarCasas, vistasDoCli, vistasDoModulo } from '../tools/web/casas.mjs';
import { comPagina } from '../tools/web/pagina.mjs';

const [site, casasCli] = process.argv.slice(2);
if (!site || !casasCli) {
  console.error('usage: node web_modulo.mjs SITE-FOLDER NATIVE-CASAS-CLI');
  process.exit(2);
}
process.env.CASAS_SITE = site;
const mediana = (v) => [...v].sort((a, b) => a - b)[Math.floor(v.length / 2)];
const buscas = 2000;

// The runs, and casas-cli's views of them.
const corridas = [[1, 0], [2, 12345], [3, 4294967295]].map(([semente, estado]) => {
  const acoes = acoesAleatorias(400, semente);
  return { semente, estado, acoes, cli: vistasDoCli(casasCli, acoes, estado) };
});

// Under node.
const prontoNode = [];
for (let i = 0; i < 5; ++i) {
  const t0 = performance.now();
  const Casas = await carregarCasas(path.join(site, 'casas.js'), { binario: true });
  new Casas.Sessao(0).delete();
  prontoNode.push(performance.now() - t0);
}
const Casas = await carregarCasas(path.join(site, 'casas.js'), { binario: true });
for (const c of corridas) {
  const igual = vistasDoModulo(Casas, c.acoes, c.estado) === c.cli;
  console.log(`node:     run ${c.semente} (state ${c.estado}), 400 clicks: ${igual ? 'same bytes' : 'DIFFERENT'} as casas-cli (${c.cli.length} bytes)`);
  if (!igual) process.exitCode = 1;
}
function tempoDeBuscaNoModulo(C) {
  const s = new C.Sessao(0);
  s.abrirCenario();
  for (let i = 0; i < 50; ++i) s.buscar(); // warm-up
  const t0 = performance.now();
  for (let i = 0; i < buscas; ++i) s.buscar();
  const ms = (performance.now() - t0) / buscas;
  s.delete();
  return ms;
}
const buscaNode = mediana([1, 2, 3].map(() => tempoDeBuscaNoModulo(Casas)));

// The native companion: the same searches, its start-up taken out by a run of one.
function tempoDoCli(n) {
  const t0 = performance.now();
  execFileSync(casasCli, ['--format', 'none', 'scenario', ...Array(n).fill('search')]);
  return performance.now() - t0;
}
const buscaNativa = mediana([1, 2, 3, 4, 5].map(() => (tempoDoCli(buscas + 1) - tempoDoCli(1)) / buscas));

// In the page, in headless Chromium: its own module instance, the same runs; the page's ready
// time read by the page's clock, from navigation to the moment it says it is ready.
const prontoChromium = [];
let buscaChromium = NaN;
await comPagina(async ({ pagina }) => {
  for (const c of corridas) {
    const vistas = await pagina.evaluate(async ({ acoes, estado }) => {
      const M = await globalThis.CasasModule();
      const s = new M.Sessao(estado);
      const v = [];
      for (const a of acoes) {
        if (a === 'scenario') v.push(s.abrirCenario());
        else if (a === 'search') v.push(s.buscar());
        else s.fecharCenario();
      }
      s.delete();
      return v.length ? '[\n  ' + v.join(',\n  ') + '\n]\n' : '[]\n';
    }, { acoes: c.acoes, estado: c.estado });
    const igual = vistas === c.cli;
    console.log(`chromium: run ${c.semente} (state ${c.estado}), 400 clicks: ${igual ? 'same bytes' : 'DIFFERENT'} as casas-cli`);
    if (!igual) process.exitCode = 1;
  }
  buscaChromium = await pagina.evaluate(async (n) => {
    const M = await globalThis.CasasModule();
    const medidas = [];
    for (let k = 0; k < 3; ++k) {
      const s = new M.Sessao(0);
      s.abrirCenario();
      for (let j = 0; j < 50; ++j) s.buscar();
      const t0 = performance.now();
      for (let j = 0; j < n; ++j) s.buscar();
      medidas.push((performance.now() - t0) / n);
      s.delete();
    }
    return medidas.sort((a, b) => a - b)[1];
  }, buscas);
  // The moment the page marks itself ready, by its own clock (from navigation).
  await pagina.addInitScript(() => {
    new MutationObserver(() => {
      if (document.documentElement.dataset.estado === 'pronto' && !globalThis.prontoEm)
        globalThis.prontoEm = performance.now();
    }).observe(document, { attributes: true, subtree: true, attributeFilter: ['data-estado'] });
  });
  for (let i = 0; i < 7; ++i) {
    await pagina.reload({ waitUntil: 'commit' });
    const pronto = await pagina.waitForFunction(() => globalThis.prontoEm, null, { timeout: 60000 });
    prontoChromium.push(await pronto.jsonValue());
  }
});

// The site as a server sends it: every file gzipped.
let bruto = 0, comprimido = 0;
for (const nome of readdirSync(site)) {
  const arquivo = path.join(site, nome);
  if (!statSync(arquivo).isFile()) continue;
  const dados = readFileSync(arquivo);
  bruto += dados.length;
  comprimido += gzipSync(dados, { level: 9 }).length;
}

const f = (x) => x.toFixed(3);
console.log(`ready:    node ${f(mediana(prontoNode))} ms (load to a session); chromium ${f(mediana(prontoChromium))} ms (navigation to the page ready, median of ${prontoChromium.length} loads)`);
console.log(`search:   native ${f(buscaNativa)} ms; node ${f(buscaNode)} ms (${(buscaNode / buscaNativa).toFixed(2)}x); chromium ${f(buscaChromium)} ms (${(buscaChromium / buscaNativa).toFixed(2)}x)`);
console.log(`site:     ${(bruto / 1024).toFixed(1)} KB, ${(comprimido / 1024).toFixed(1)} KB gzipped (every file of ${site})`);
