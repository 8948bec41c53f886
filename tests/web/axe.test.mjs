// SPDX-License-Identifier: MIT
// axe-core, served by the test's own server, finds no violation on each screen of the page:
// the main window, the results window, the table's context menu, the picture of the searches
// and the failure message.

import assert from 'node:assert/strict';
import { createRequire } from 'node:module';
import test from 'node:test';
import { comPagina, LIMITE, moduloQueFalha } from './navegador.mjs';

const axe = createRequire(import.meta.url).resolve('axe-core/axe.min.js');

async function violacoes(pagina, servidor) {
  if (!(await pagina.evaluate(() => 'axe' in globalThis)))
    await pagina.addScriptTag({ url: `${servidor.endereco}axe.min.js` });
  const resultado = await pagina.evaluate(async () => {
    const r = await globalThis.axe.run(document, { resultTypes: ['violations'] });
    return { violacoes: r.violations, regras: r.passes.length + r.violations.length + r.incomplete.length };
  });
  // axe ran its rules here, not nothing.
  assert.ok(resultado.regras > 10, `axe checked only ${resultado.regras} rules`);
  return resultado.violacoes.map((v) => `${v.id}: ${v.help} (${v.nodes.map((n) => n.target.join(' ')).join(', ')})`);
}

test('no violation on the main window, the results window, its menus, minimised, the picture and the message', async () => {
  await comPagina(
    async ({ pagina, servidor }) => {
      assert.deepEqual(await violacoes(pagina, servidor), [], 'the main window');

      await pagina.click('#Button1');
      await pagina.click('#BitBtn1');
      await pagina.waitForFunction(() => document.getElementById('anuncio').textContent.includes('após 1 busca'), null, { timeout: LIMITE });
      assert.deepEqual(await violacoes(pagina, servidor), [], 'the results window');

      await pagina.focus('#StrgGCasas');
      await pagina.keyboard.press('Shift+F10');
      await pagina.waitForSelector('#Busca-menu:not([hidden])', { timeout: LIMITE });
      assert.deepEqual(await violacoes(pagina, servidor), [], "the table's context menu");
      await pagina.keyboard.press('Escape');
      await pagina.waitForSelector('#Busca-menu[hidden]', { state: 'attached', timeout: LIMITE });

      await pagina.keyboard.press('Alt+-');
      await pagina.waitForSelector('#FrmCasas-menu-itens:not([hidden])', { timeout: LIMITE });
      assert.deepEqual(await violacoes(pagina, servidor), [], "the window's menu");
      await pagina.keyboard.press('Escape');
      await pagina.click('#FrmCasas-minimizar');
      assert.deepEqual(await violacoes(pagina, servidor), [], 'the results window minimised');
      await pagina.click('#FrmCasas-minimizar');
      await pagina.focus('#StrgGCasas');

      await pagina.keyboard.press('Control+b');
      await pagina.waitForSelector('#Busca[open] svg', { timeout: LIMITE });
      assert.deepEqual(await violacoes(pagina, servidor), [], 'the picture of the searches');
      await pagina.click('#Busca-fechar');

      await pagina.evaluate(() => globalThis.falharNaProximaBusca('falha de teste'));
      await pagina.click('#BitBtn1');
      await pagina.waitForSelector('#Mensagem[open]', { timeout: LIMITE });
      assert.deepEqual(await violacoes(pagina, servidor), [], 'the failure message');
    },
    { extras: { ...moduloQueFalha(), '/axe.min.js': axe } }
  );
});
