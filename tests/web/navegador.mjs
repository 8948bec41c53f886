// SPDX-License-Identifier: MIT
// What every page test shares: the page opened and ready (tools/web/pagina.mjs, which the
// benchmarks use too), and the figures read from the page's own DOM. Every wait is a poll with a
// minute's limit.

import path from 'node:path';
import { LIMITE } from '../../tools/web/pagina.mjs';

export { comPagina, LIMITE, pastaDoSite } from '../../tools/web/pagina.mjs';

// The screens the page is tested on: a phone by touch, small and large windows, and a page
// zoomed to 200 %.
export const ECRAS = [
  { nome: 'a phone, 375 x 667, by touch', viewport: { width: 375, height: 667 }, hasTouch: true, isMobile: true },
  { nome: '800 x 600', viewport: { width: 800, height: 600 } },
  { nome: '1024 x 768', viewport: { width: 1024, height: 768 } },
  { nome: '1280 x 800', viewport: { width: 1280, height: 800 } },
  { nome: '1280 x 800 zoomed to 200 %', viewport: { width: 640, height: 400 }, deviceScaleFactor: 2 },
];

// The tests' own module (in CASAS_MODULO_QUE_FALHA), as `extras` that serve it in place of the
// site's: the same module, whose next search fails with a test's text after
// `globalThis.falharNaProximaBusca(texto)` in the page. The site's module has no such switch.
export function moduloQueFalha() {
  const pasta = process.env.CASAS_MODULO_QUE_FALHA;
  if (!pasta) throw new Error('CASAS_MODULO_QUE_FALHA names no folder: the tests\' module built by the web preset');
  return { '/casas.js': path.join(pasta, 'casas.js'), '/casas.wasm': path.join(pasta, 'casas.wasm') };
}

// What the results window shows: the total in Label1 and the table's filled rows, cell by cell.
export async function lerFrmCasas(pagina) {
  return pagina.evaluate(() => ({
    total: document.getElementById('Label1').textContent,
    cabecalho: [...document.querySelectorAll('#StrgGCasas thead th')].map((c) => c.textContent),
    // The filled rows: the table's empty rows after them are not read.
    linhas: [...document.querySelectorAll('#StrgGCasas tbody tr')].map((l) =>
      [...l.children].map((c) => c.textContent)).filter((l) => l.some((c) => c !== '')),
  }));
}

export async function frmCasasAberta(pagina) {
  return pagina.evaluate(() => document.getElementById('FrmCasas').open);
}

// Waits until the element that holds the focus is the one named; a key's effect in the page
// is awaited, never slept for.
export async function esperarFoco(pagina, id) {
  await pagina.waitForFunction((alvo) => document.activeElement && document.activeElement.id === alvo, id, { timeout: LIMITE });
}

// A view of casas-cli's JSON as the results window shows it.
export function comoAJanela(vista) {
  return {
    total: String(vista.total),
    linhas: vista.houses.map((c) => [c.casa, c.nome, String(c.diferentes), String(c.noites), String(c.objetivo)]),
  };
}
