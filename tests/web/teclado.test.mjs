// SPDX-License-Identifier: MIT
// The page by keyboard alone: Tab reaches every button, Return and Space press them, Esc does
// not close the results window (its close button does), and the focused control is ringed.

import assert from 'node:assert/strict';
import test from 'node:test';
import { figura } from '../support/figuras.mjs';
import { comPagina, esperarFoco, frmCasasAberta, LIMITE, moduloQueFalha } from './navegador.mjs';

const primeiro = figura('kTotalDoPrimeiroCenario');
const segundoAposBusca = figura('kTotalAposUmaBusca');

async function esperarAnuncio(pagina, texto) {
  await pagina.waitForFunction((t) => document.getElementById('anuncio').textContent === t, texto, { timeout: LIMITE });
}

// The focused element's ring: an outline at least 2 pixels wide, in a colour of its own.
async function anelDoFoco(pagina) {
  return pagina.evaluate(() => {
    const estilo = getComputedStyle(document.activeElement);
    return { estilo: estilo.outlineStyle, largura: parseFloat(estilo.outlineWidth) };
  });
}

test('every button is reached with Tab and pressed with Return or Space; only the close button closes', async () => {
  await comPagina(async ({ pagina }) => {
    // The main window starts with its button focused, and the focus shows.
    await esperarFoco(pagina, 'Button1');
    await pagina.keyboard.press('Tab');
    await pagina.keyboard.press('Shift+Tab');
    await esperarFoco(pagina, 'Button1');
    assert.deepEqual(await anelDoFoco(pagina), { estilo: 'solid', largura: 2 });

    await pagina.keyboard.press('Enter');
    await pagina.waitForSelector('#FrmCasas[open]', { timeout: LIMITE });
    await esperarAnuncio(pagina, `FrmCasas. Custo total: ${primeiro}`);
    // The stored tab order: the table first, then the button, then the title bar's buttons.
    await esperarFoco(pagina, 'StrgGCasas');
    await pagina.keyboard.press('Tab');
    await esperarFoco(pagina, 'BitBtn1');
    assert.deepEqual(await anelDoFoco(pagina), { estilo: 'solid', largura: 2 });
    await pagina.keyboard.press('Space');
    await esperarAnuncio(pagina, `Custo total: ${primeiro}, após 1 busca`);

    // Esc, again and again, anywhere in the window: the window stays, and so does the scenario.
    for (let vez = 0; vez < 3; ++vez) await pagina.keyboard.press('Escape');
    await pagina.keyboard.press('Shift+Tab');
    await esperarFoco(pagina, 'StrgGCasas');
    for (let vez = 0; vez < 3; ++vez) await pagina.keyboard.press('Escape');
    assert.equal(await frmCasasAberta(pagina), true);

    // Past the button, the title bar's buttons, each by its name.
    await pagina.keyboard.press('Tab');
    for (const [id, nome] of [['FrmCasas-menu', 'Menu da janela'], ['FrmCasas-minimizar', 'Minimizar'], ['FrmCasas-maximizar', 'Maximizar'], ['FrmCasas-fechar', 'Fechar']]) {
      await pagina.keyboard.press('Tab');
      await esperarFoco(pagina, id);
      assert.equal(await pagina.$eval(`#${id}`, (b) => b.getAttribute('aria-label')), nome);
    }
    assert.deepEqual(await anelDoFoco(pagina), { estilo: 'solid', largura: 2 });
    await pagina.keyboard.press('Enter');
    await pagina.waitForSelector('#FrmCasas:not([open])', { state: 'attached', timeout: LIMITE });

    // The focus is back on the main window's button; Space opens the next scenario, which
    // continues the draws after a search; Return presses "Simulate Annealing" there.
    await esperarFoco(pagina, 'Button1');
    await pagina.keyboard.press('Space');
    await pagina.waitForSelector('#FrmCasas[open]', { timeout: LIMITE });
    await esperarAnuncio(pagina, `FrmCasas. Custo total: ${segundoAposBusca}`);
    assert.equal(await pagina.textContent('#Label1'), String(segundoAposBusca));
    await pagina.keyboard.press('Tab');
    await esperarFoco(pagina, 'BitBtn1');
    await pagina.keyboard.press('Enter');
    await esperarAnuncio(pagina, `Custo total: ${segundoAposBusca}, após 1 busca`);
  });
});

test('the failure message is read and dismissed by keyboard, and the focus goes back', async () => {
  await comPagina(async ({ pagina }) => {
    await pagina.keyboard.press('Enter');
    await esperarFoco(pagina, 'StrgGCasas');
    await pagina.keyboard.press('Tab');
    await esperarFoco(pagina, 'BitBtn1');
    await pagina.evaluate(() => globalThis.falharNaProximaBusca('falha de teste'));
    await pagina.keyboard.press('Enter');
    await esperarFoco(pagina, 'Mensagem-ok');
    assert.equal(await pagina.textContent('#Mensagem-texto'), 'falha de teste');
    await pagina.keyboard.press('Enter');
    await esperarFoco(pagina, 'BitBtn1');
    assert.equal(await frmCasasAberta(pagina), true);
  }, { extras: moduloQueFalha() });
});
