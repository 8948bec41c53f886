// SPDX-License-Identifier: MIT
// Times the page from navigation to its main window ready (the button enabled, the module
// loaded) over several fresh loads in headless Chromium, and sums what it transfers gzipped:
// every file it asked the server for, compressed as a server would (gzip -9).
//   node bench/web_pagina.mjs build/web/site [loads]

import { readFile } from 'node:fs/promises';
import path from 'node:path';
import { gzipSync } from 'node:zlib';
import { comPagina } from '../tools/web/pagina.mjs';

const pasta = process.argv[2] ?? 'build/web/site';
const cargas = Number(process.argv[3] ?? 10);
process.env.CASAS_SITE = pasta;

const tempos = [];
let pedidos = [];
await comPagina(async ({ pagina, servidor }) => {
  for (let carga = 0; carga < cargas; ++carga) {
    if (carga > 0) {
      await pagina.reload({ waitUntil: 'load' });
      await pagina.waitForFunction(() => document.documentElement.dataset.estado === 'pronto', null, { timeout: 60000 });
    }
    tempos.push(await pagina.evaluate(() => performance.getEntriesByName('casas-pronto')[0].startTime));
  }
  pedidos = [...new Set(servidor.pedidos)];
});

tempos.sort((a, b) => a - b);
const mediana = tempos[Math.floor(tempos.length / 2)];
console.log(`navigation to the main window ready, ${cargas} loads (no cache): median ${mediana.toFixed(0)} ms, ` +
  `best ${tempos[0].toFixed(0)} ms, worst ${tempos.at(-1).toFixed(0)} ms`);

let bruto = 0;
let comprimido = 0;
for (const pedido of pedidos) {
  const ficheiro = path.join(pasta, pedido === '/' ? 'index.html' : pedido);
  let conteudo;
  try {
    conteudo = await readFile(ficheiro);
  } catch {
    continue; // asked for and not there (a favicon): nothing transferred
  }
  const gz = gzipSync(conteudo, { level: 9 }).length;
  bruto += conteudo.length;
  comprimido += gz;
  console.log(`  ${pedido.padEnd(20)} ${String(conteudo.length).padStart(8)} B, gzip ${String(gz).padStart(7)} B`);
}
console.log(`the site's transfer: ${(bruto / 1024).toFixed(1)} KB, gzip ${(comprimido / 1024).toFixed(1)} KB (limit 250 KB)`);
