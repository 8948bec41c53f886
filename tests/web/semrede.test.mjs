// SPDX-License-Identifier: MIT
// The page installs and starts with no network after its first visit: a manifest that names it
// and its icon, a service worker that keeps every file of the site; and it says which version it
// runs, the project's own.

import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import path from 'node:path';
import test from 'node:test';
import { fileURLToPath } from 'node:url';
import { figura } from '../support/figuras.mjs';
import { comPagina, LIMITE } from './navegador.mjs';

const raiz = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');

async function versaoDoProjeto() {
  const cmake = await readFile(path.join(raiz, 'CMakeLists.txt'), 'utf8');
  return cmake.match(/project\(casas VERSION ([0-9.]+)/)[1];
}

test('after its first visit the page starts with no network, and says its version', async () => {
  const versao = await versaoDoProjeto();
  await comPagina(async ({ pagina, servidor }) => {
    assert.equal(await pagina.textContent('#Versao'), `Casas ${versao}`);
    const manifesto = await pagina.evaluate(async () => {
      const ligacao = document.querySelector('link[rel=manifest]');
      const m = await (await fetch(ligacao.href)).json();
      const icone = await fetch(new URL(m.icons[0].src, ligacao.href));
      return { nome: m.name, inicio: m.start_url, modo: m.display, icone: icone.ok && icone.headers.get('content-type') };
    });
    assert.deepEqual(manifesto, { nome: 'Casas', inicio: './', modo: 'standalone', icone: 'image/svg+xml' });

    // The worker has kept the site once it is ready and in charge of the page.
    await pagina.evaluate(() => navigator.serviceWorker.ready);
    await pagina.reload({ waitUntil: 'load', timeout: LIMITE });
    await pagina.waitForFunction(() => navigator.serviceWorker.controller && document.documentElement.dataset.estado === 'pronto', null, { timeout: LIMITE });

    await pagina.context().setOffline(true);
    const pedidosAntes = servidor.pedidos.length;
    await pagina.reload({ waitUntil: 'load', timeout: LIMITE });
    await pagina.waitForFunction(() => document.documentElement.dataset.estado, null, { timeout: LIMITE });
    assert.equal(await pagina.evaluate(() => document.documentElement.dataset.estado), 'pronto');
    assert.equal(servidor.pedidos.length, pedidosAntes, 'the server was asked while offline');
    assert.equal(await pagina.textContent('#Versao'), `Casas ${versao}`);
    await pagina.click('#Button1');
    assert.equal(await pagina.textContent('#Label1'), String(figura('kTotalDoPrimeiroCenario')));
  });
});
