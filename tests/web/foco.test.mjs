// SPDX-License-Identifier: MIT
// Where the focus goes and what a screen reader hears: every way into and out of "Busca", the
// table's menu and the message box puts the focus back where it was, ringed; the ring shows from
// the start; a window that opens says its name and first figure once, through the page's one
// live region; English texts say they are English.

import assert from 'node:assert/strict';
import test from 'node:test';
import { figura } from '../support/figuras.mjs';
import { comPagina, esperarFoco, LIMITE, moduloQueFalha } from './navegador.mjs';

// The focused element and whether it is ringed, as a person sees it.
async function foco(pagina) {
  return pagina.evaluate(() => {
    const ativo = document.activeElement;
    return { id: ativo?.id || ativo?.tagName, anel: getComputedStyle(ativo).outlineStyle };
  });
}

async function esperarFocoComAnel(pagina, id) {
  await esperarFoco(pagina, id);
  assert.deepEqual(await foco(pagina), { id, anel: 'solid' });
}

async function abrirFrmCasas(pagina) {
  await pagina.click('#Button1');
  await esperarFoco(pagina, 'StrgGCasas');
}

const entradasNaBusca = [
  { nome: 'Ctrl+B from the table', de: 'StrgGCasas', abrir: (p) => p.keyboard.press('Control+b') },
  { nome: 'Ctrl+B from "Simulate Annealing"', de: 'BitBtn1', abrir: (p) => p.keyboard.press('Control+b') },
  { nome: 'Shift+F10, Up and Return', de: 'StrgGCasas', abrir: async (p) => { await p.keyboard.press('Shift+F10'); await esperarFoco(p, 'Copiar'); await p.keyboard.press('ArrowUp'); await esperarFoco(p, 'VerABusca'); await p.keyboard.press('Enter'); } },
  { nome: 'the Menu key, Down and Return', de: 'StrgGCasas', abrir: async (p) => { await p.keyboard.press('ContextMenu'); await esperarFoco(p, 'Copiar'); await p.keyboard.press('ArrowDown'); await esperarFoco(p, 'VerABusca'); await p.keyboard.press('Enter'); } },
  { nome: 'a right click and a click on "Ver a busca"', de: 'StrgGCasas', abrir: async (p) => { await p.click('#StrgGCasas', { button: 'right', position: { x: 300, y: 60 } }); await p.click('#VerABusca'); } },
];
const saidasDaBusca = [
  { nome: 'Esc', fechar: (p) => p.keyboard.press('Escape') },
  { nome: 'Return on its close button', fechar: (p) => p.keyboard.press('Enter') },
  { nome: 'a click on its close button', fechar: (p) => p.click('#Busca-fechar') },
];

test('every way into "Busca" and out of it gives the focus back where it was, ringed', async () => {
  await comPagina(async ({ pagina }) => {
    await abrirFrmCasas(pagina);
    for (const entrada of entradasNaBusca)
      for (const saida of saidasDaBusca) {
        const caso = `${entrada.nome}, then ${saida.nome}`;
        await pagina.focus(`#${entrada.de}`);
        await entrada.abrir(pagina);
        await pagina.waitForSelector('#Busca[open]', { timeout: LIMITE });
        await esperarFoco(pagina, 'Busca-fechar');
        await saida.fechar(pagina);
        await pagina.waitForSelector('#Busca:not([open])', { state: 'attached', timeout: LIMITE });
        await esperarFoco(pagina, entrada.de).catch(async () => assert.fail(`${caso}: the focus is on ${(await foco(pagina)).id}`));
        assert.deepEqual(await foco(pagina), { id: entrada.de, anel: 'solid' }, caso);
      }
  });
});

test('the menu closed by Esc or Tab gives the focus back to the table', async () => {
  await comPagina(async ({ pagina }) => {
    await abrirFrmCasas(pagina);
    for (const tecla of ['Escape', 'Tab', 'Shift+Tab']) {
      await pagina.keyboard.press('Shift+F10');
      await esperarFoco(pagina, 'Copiar');
      await pagina.keyboard.press(tecla);
      await pagina.waitForSelector('#Busca-menu[hidden]', { state: 'attached', timeout: LIMITE });
      await esperarFocoComAnel(pagina, 'StrgGCasas');
    }
  });
});

// Each opening starts from a click on a cell, so the browser's own ring is off: it rings a focus
// the page moves only when the last one came from a key, and gives the focus back unringed after
// a click. A control that opens the message by a key, and one that opens it by a click, closed by
// a key or a click.
const aberturasDaMensagem = [
  { nome: 'Tab to "Simulate Annealing" and Return', abrir: async (p) => { await p.keyboard.press('Tab'); await esperarFoco(p, 'BitBtn1'); await p.keyboard.press('Enter'); } },
  { nome: 'a click on "Simulate Annealing"', abrir: (p) => p.click('#BitBtn1') },
];
const fechosDaMensagem = [
  { nome: 'Return on OK', fechar: (p) => p.keyboard.press('Enter') },
  { nome: 'Esc', fechar: (p) => p.keyboard.press('Escape') },
  { nome: 'a click on OK', fechar: (p) => p.click('#Mensagem-ok') },
];

test('every way out of the message box gives the focus back to the control that failed, ringed', async () => {
  await comPagina(async ({ pagina }) => {
    await abrirFrmCasas(pagina);
    for (const abertura of aberturasDaMensagem)
      for (const fecho of fechosDaMensagem) {
        const caso = `${abertura.nome}, then ${fecho.nome}`;
        await pagina.click('#StrgGCasas', { position: { x: 150, y: 40 } });
        await esperarFoco(pagina, 'StrgGCasas');
        await pagina.evaluate(() => globalThis.falharNaProximaBusca('List index out of bounds (7)'));
        await abertura.abrir(pagina);
        await esperarFoco(pagina, 'Mensagem-ok');
        assert.deepEqual(await foco(pagina), { id: 'Mensagem-ok', anel: 'solid' }, `${caso}: OK`);
        await fecho.fechar(pagina);
        await pagina.waitForSelector('#Mensagem:not([open])', { state: 'attached', timeout: LIMITE });
        await esperarFoco(pagina, 'BitBtn1').catch(async () => assert.fail(`${caso}: the focus is on ${(await foco(pagina)).id}`));
        assert.deepEqual(await foco(pagina), { id: 'BitBtn1', anel: 'solid' }, caso);
      }
  }, { extras: moduloQueFalha() });
});

// The browser rings a focus the page moves itself only while the last focus came from a key. A
// press on the page's link while the model loads, let go beside it, takes the focus by the
// pointer: "Solução Inicial" is ringed all the same once the page has put the focus on it.
test('the focus is ringed from the start, however the page was touched while it loaded, and when a click opens the results window', async () => {
  const preparar = async (pagina) => {
    await pagina.route('**/casas.wasm', async (rota) => {
      const ligacao = await pagina.waitForSelector('#Laboratorio-ligacao a', { timeout: LIMITE });
      const caixa = await ligacao.boundingBox();
      await pagina.mouse.move(caixa.x + caixa.width / 2, caixa.y + caixa.height / 2);
      await pagina.mouse.down();
      await pagina.mouse.move(caixa.x - 200, caixa.y - 200, { steps: 2 });
      await pagina.mouse.up();
      await rota.continue();
    });
  };
  await comPagina(async ({ pagina }) => {
    await esperarFocoComAnel(pagina, 'Button1');
    await pagina.click('#Button1');
    await esperarFocoComAnel(pagina, 'StrgGCasas');
  }, { preparar });
});

// Every element a screen reader would take as a live region, as the page stands.
async function regioesVivas(pagina) {
  return pagina.$$eval('[role=status], [role=alert], [role=log], [aria-live]', (todas) =>
    todas.filter((e) => !e.closest('[hidden]') && e.getAttribute('aria-live') !== 'off').map((e) => e.id));
}

test('a window that opens says its name and first figure once; the message is no heading and no live text', async () => {
  await comPagina(async ({ pagina }) => {
    const anuncio = () => pagina.textContent('#anuncio');
    await abrirFrmCasas(pagina);
    assert.equal(await anuncio(), `FrmCasas. Custo total: ${figura('kTotalDoPrimeiroCenario')}`);
    await pagina.keyboard.press('Control+b');
    await pagina.waitForSelector('#Busca[open]', { timeout: LIMITE });
    assert.equal(await anuncio(), 'Busca. Ainda sem busca neste cenário.');
    // Opened again while open: nothing more is said.
    await pagina.focus('#BitBtn1');
    await pagina.keyboard.press('Control+b');
    assert.equal(await anuncio(), 'Busca. Ainda sem busca neste cenário.');
    assert.deepEqual(await regioesVivas(pagina), ['anuncio']);

    await pagina.evaluate(() => globalThis.falharNaProximaBusca('List index out of bounds (7)'));
    await pagina.click('#BitBtn1');
    await pagina.waitForSelector('#Mensagem[open]', { timeout: LIMITE });
    const caixa = await pagina.$eval('#Mensagem', (m) => ({
      nome: document.getElementById(m.getAttribute('aria-labelledby')).textContent,
      descricao: document.getElementById(m.getAttribute('aria-describedby')).textContent,
      titulos: m.querySelectorAll('h1, h2, h3, h4, h5, h6, [role=heading]').length,
      vivas: m.querySelectorAll('[role=status], [role=alert], [aria-live]').length,
    }));
    assert.deepEqual(caixa, { nome: 'casas', descricao: 'List index out of bounds (7)', titulos: 0, vivas: 0 });
    assert.doesNotMatch(await anuncio(), /List index/);
  }, { extras: moduloQueFalha() });
});

// Each English text and the language its element says it is in; the rest of the page is
// Portuguese.
test('every English text is marked English, and the page Portuguese', async () => {
  await comPagina(async ({ pagina }) => {
    await abrirFrmCasas(pagina);
    await pagina.evaluate(() => globalThis.falharNaProximaBusca('List index out of bounds (7)'));
    await pagina.click('#BitBtn1');
    await pagina.waitForSelector('#Mensagem[open]', { timeout: LIMITE });
    const idioma = (seletor) => pagina.$eval(seletor, (e) => e.closest('[lang]').lang);
    for (const [seletor, esperado] of [
      ['#BitBtn1', 'en'], ['#Form1-titulo', 'en'], ['#FrmCasas-titulo', 'en'], ['#Mensagem-texto', 'en'],
      ['#Button1', 'pt'], ['#StrgGCasas th', 'pt'], ['#Busca-titulo', 'pt'], ['#Estado', 'pt'],
    ])
      assert.equal(await idioma(seletor), esperado, seletor);
  }, { extras: moduloQueFalha() });
});
