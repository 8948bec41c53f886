// SPDX-License-Identifier: MIT
// The page's key cases in Debian's Firefox ESR, headless, over WebDriver BiDi: a random run of
// clicks reads as the native casas-cli writes it, the keyboard's route through the results
// window and "Busca" (the grid's keys and copy, the focus back where it was), and axe-core finds
// nothing. Skipped, saying why, where Firefox ESR is not installed.

import assert from 'node:assert/strict';
import { existsSync } from 'node:fs';
import { createRequire } from 'node:module';
import test from 'node:test';
import { acoesAleatorias, vistasDoCli } from '../../tools/web/casas.mjs';
import { figura } from '../support/figuras.mjs';
import { comFirefox, semFirefox } from '../../tools/web/firefox.mjs';
import { comoAJanela, esperarFoco, lerFrmCasas } from './navegador.mjs';

const falta = semFirefox();
const casasCli = process.env.CASAS_CLI_NATIVO;
const primeiro = figura('kTotalDoPrimeiroCenario');

test('120 random clicks read the same in Firefox as in casas-cli', {
  skip: falta ?? (!casasCli || !existsSync(casasCli) ? `the native casas-cli is not built (CASAS_CLI_NATIVO=${casasCli ?? ''})` : false),
}, async () => {
  const acoes = acoesAleatorias(120, 7);
  const vistas = JSON.parse(vistasDoCli(casasCli, acoes));
  assert.ok(new Set(vistas.map((v) => v.total)).size > 1, 'a run whose totals never change tells nothing');
  await comFirefox(async ({ pagina, falhasDaPagina }) => {
    let vista = 0;
    for (const [passo, acao] of acoes.entries()) {
      const aberta = await pagina.evaluate((a) => {
        const janela = document.getElementById('FrmCasas');
        if (a === 'close') document.getElementById('FrmCasas-fechar').click();
        else if (a === 'search') document.getElementById('BitBtn1').click();
        else {
          if (janela.open) document.getElementById('FrmCasas-fechar').click();
          document.getElementById('Button1').click();
        }
        return janela.open;
      }, acao);
      assert.equal(aberta, acao !== 'close', `step ${passo + 1} (${acao}): the results window`);
      if (acao === 'close') continue;
      const lida = await lerFrmCasas(pagina);
      assert.deepEqual({ total: lida.total, linhas: lida.linhas }, comoAJanela(vistas[vista++]), `step ${passo + 1} (${acao})`);
    }
    assert.equal(vista, vistas.length, 'every view of casas-cli was read');
    assert.deepEqual(falhasDaPagina, []);
  });
});

// What the page's copy put on the clipboard, read as the copy is made.
async function copiado(pagina, copiar) {
  await pagina.evaluate(() => {
    globalThis.casasCopiado = null;
    document.addEventListener('copy', (e) => (globalThis.casasCopiado = e.clipboardData.getData('text/plain')), { once: true });
  });
  await copiar();
  await pagina.waitForFunction(() => globalThis.casasCopiado !== null);
  return pagina.evaluate(() => globalThis.casasCopiado);
}

const anuncio = (pagina, texto) => pagina.waitForFunction((t) => document.getElementById('anuncio').textContent === t, texto);
const aberta = (pagina, id, sim) => pagina.waitForFunction(([i, s]) => document.getElementById(i).open === s, [id, sim]);

test('by keyboard: the results window, its grid and copy, "Busca" and the table\'s menu, the focus back each time', { skip: falta ?? false }, async () => {
  await comFirefox(async ({ pagina, falhasDaPagina }) => {
    await esperarFoco(pagina, 'Button1');
    await pagina.press('Enter');
    await aberta(pagina, 'FrmCasas', true);
    await anuncio(pagina, `FrmCasas. Custo total: ${primeiro}`);
    await esperarFoco(pagina, 'StrgGCasas');

    // The grid's keys: a block from the current cell, copied as tab-separated text.
    for (const tecla of ['ArrowRight', 'Shift+ArrowRight', 'Shift+ArrowDown']) await pagina.press(tecla);
    assert.equal(await copiado(pagina, () => pagina.press('Control+c')), '12\t12\n9\t12\n');
    await pagina.press('Control+Home');

    await pagina.press('Tab');
    await esperarFoco(pagina, 'BitBtn1');
    await pagina.press('Space');
    await anuncio(pagina, `Custo total: ${primeiro}, após 1 busca`);
    await pagina.press('Shift+Tab');
    await esperarFoco(pagina, 'StrgGCasas');

    // Ctrl+B is the page's, not the browser's bookmarks; Esc closes "Busca" and the focus is back.
    await pagina.press('Control+b');
    await aberta(pagina, 'Busca', true);
    await esperarFoco(pagina, 'Busca-fechar');
    await pagina.waitForFunction(() => document.querySelector('#Busca-figura svg'));
    await pagina.press('Escape');
    await aberta(pagina, 'Busca', false);
    await esperarFoco(pagina, 'StrgGCasas');
    assert.equal(await pagina.evaluate(() => document.getElementById('FrmCasas').open), true, 'Esc closed "Busca" alone');

    // The table's menu (by a right click: WebDriver's Shift+F10 reaches the page alone, not the
    // browser's window, which makes the context menu of it), then by keys: "Ver a busca" opens
    // "Busca"; Return on its close button closes it.
    await pagina.click('#StrgGCasas', { button: 'right', position: { x: 300, y: 60 } });
    await esperarFoco(pagina, 'Copiar');
    await pagina.press('ArrowDown');
    await esperarFoco(pagina, 'VerABusca');
    await pagina.press('Enter');
    await aberta(pagina, 'Busca', true);
    await esperarFoco(pagina, 'Busca-fechar');
    await pagina.press('Enter');
    await aberta(pagina, 'Busca', false);
    await esperarFoco(pagina, 'StrgGCasas');

    // Past the button, the title bar's buttons in their order; the close button, last in the
    // window's tab order, ends the scenario; the focus goes home.
    for (const id of ['BitBtn1', 'FrmCasas-menu', 'FrmCasas-minimizar', 'FrmCasas-maximizar', 'FrmCasas-fechar']) {
      await pagina.press('Tab');
      await esperarFoco(pagina, id);
    }
    await pagina.press('Enter');
    await aberta(pagina, 'FrmCasas', false);
    await esperarFoco(pagina, 'Button1');
    assert.deepEqual(falhasDaPagina, []);
  });
});

const axe = createRequire(import.meta.url).resolve('axe-core/axe.min.js');

async function violacoes(pagina, servidor) {
  await pagina.evaluate(async (endereco) => {
    if ('axe' in globalThis) return;
    await new Promise((pronto, falhou) => {
      const script = Object.assign(document.createElement('script'), { src: endereco, onload: pronto, onerror: () => falhou(new Error(`no ${endereco}`)) });
      document.head.append(script);
    });
  }, `${servidor.endereco}axe.min.js`);
  const resultado = await pagina.evaluate(async () => {
    const r = await globalThis.axe.run(document, { resultTypes: ['violations'] });
    return {
      violacoes: r.violations.map((v) => `${v.id}: ${v.help} (${v.nodes.map((n) => n.target.join(' ')).join(', ')})`),
      regras: r.passes.length + r.violations.length + r.incomplete.length,
    };
  });
  assert.ok(resultado.regras > 10, `axe checked only ${resultado.regras} rules`);
  return resultado.violacoes;
}

test('axe finds no violation in Firefox on the main window, the results window and the picture', { skip: falta ?? false }, async () => {
  await comFirefox(async ({ pagina, servidor, falhasDaPagina }) => {
    assert.deepEqual(await violacoes(pagina, servidor), [], 'the main window');
    await pagina.click('#Button1');
    await aberta(pagina, 'FrmCasas', true);
    await pagina.click('#BitBtn1');
    await anuncio(pagina, `Custo total: ${primeiro}, após 1 busca`);
    assert.deepEqual(await violacoes(pagina, servidor), [], 'the results window');
    await pagina.press('Control+b');
    await pagina.waitForFunction(() => document.querySelector('#Busca[open] svg'));
    assert.deepEqual(await violacoes(pagina, servidor), [], 'the picture of the searches');
    assert.deepEqual(falhasDaPagina, []);
  }, { extras: { '/axe.min.js': axe } });
});
