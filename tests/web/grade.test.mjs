// SPDX-License-Identifier: MIT
// The results window's table as a grid: 500 rows that scroll under the fixed header, a current
// cell the keys move, Shift to select a block, Ctrl+A for the cells alone, and Ctrl+C or "Copiar"
// copying the block as tab-separated text, as the desktop copies it.

import assert from 'node:assert/strict';
import test from 'node:test';
import { tabela } from '../support/figuras.mjs';
import { comPagina, esperarFoco, LIMITE } from './navegador.mjs';

// The first scenario's table, the header its row 0 and the houses after it, as the grid
// addresses it; a block of it, rows and columns from first to last, is copied as tab-separated
// lines.
const celulas = [...tabela('kCabecalhoDosResultados'), ...tabela('kTabelaDoPrimeiroCenario')];
const bloco = (linha0, linha1, coluna0, coluna1) =>
  celulas.slice(linha0, linha1 + 1).map((l) => l.slice(coluna0, coluna1 + 1).join('\t') + '\n').join('');

// Keys pressed from the first cell, and the text Ctrl+C then copies.
const casos = [
  { nome: 'the first cell alone', teclas: [], copiado: bloco(1, 1, 1, 1) },
  { nome: 'End and Down', teclas: ['End', 'ArrowDown'], copiado: bloco(2, 2, 4, 4) },
  { nome: 'Left and Up stop at the first scrolling cell', teclas: ['ArrowLeft', 'ArrowUp'], copiado: bloco(1, 1, 1, 1) },
  { nome: 'End then Home', teclas: ['End', 'ArrowDown', 'Home'], copiado: bloco(2, 2, 1, 1) },
  { nome: 'a block with Shift', teclas: ['ArrowRight', 'Shift+ArrowRight', 'Shift+ArrowDown'], copiado: bloco(1, 2, 2, 3) },
  { nome: 'a block up and left of its start', teclas: ['ArrowDown', 'ArrowRight', 'Shift+ArrowUp', 'Shift+ArrowLeft'], copiado: bloco(1, 2, 1, 2) },
  { nome: 'whole rows take the first column', teclas: ['Shift+End', 'Shift+ArrowDown'], copiado: bloco(1, 2, 0, 4) },
  { nome: 'a whole column takes its header, to the last filled row', teclas: ['ArrowRight', 'ArrowRight', 'Shift+Control+End', 'Shift+ArrowLeft'], copiado: bloco(0, 6, 3, 3) },
  { nome: 'Ctrl+A, the whole table', teclas: ['ArrowDown', 'Control+a'], copiado: bloco(0, 6, 0, 4) },
  { nome: 'Ctrl+End, the last cell, empty', teclas: ['Control+End'], copiado: '\n' },
];

// What the browser's copy put on the clipboard, read as the copy is made.
async function copiado(pagina, copiar) {
  await pagina.evaluate(() => {
    globalThis.casasCopiado = null;
    document.addEventListener('copy', (e) => (globalThis.casasCopiado = e.clipboardData.getData('text/plain')), { once: true });
  });
  await copiar();
  await pagina.waitForFunction(() => globalThis.casasCopiado !== null, null, { timeout: LIMITE });
  return pagina.evaluate(() => globalThis.casasCopiado);
}

test('the keys move and select, and Ctrl+C copies the block as the desktop does', async () => {
  await comPagina(async ({ pagina }) => {
    await pagina.click('#Button1');
    await esperarFoco(pagina, 'StrgGCasas');
    for (const { nome, teclas, copiado: esperado } of casos) {
      // Each case starts from the first cell, alone selected.
      await pagina.keyboard.press('Control+Home');
      for (const tecla of teclas) await pagina.keyboard.press(tecla);
      assert.equal(await copiado(pagina, () => pagina.keyboard.press('Control+c')), esperado, nome);
    }
  });
});

test('"Copiar" copies what Ctrl+C copies; Ctrl+A selects the cells and nothing else of the page', async () => {
  await comPagina(async ({ pagina }) => {
    await pagina.click('#Button1');
    await esperarFoco(pagina, 'StrgGCasas');
    await pagina.keyboard.press('Control+a');
    const estado = await pagina.evaluate(() => ({
      textoDaPagina: document.getSelection().toString(),
      selecionadas: document.querySelectorAll('#StrgGCasas [aria-selected="true"]').length,
    }));
    assert.deepEqual(estado, { textoDaPagina: '', selecionadas: 4 * 499 });
    const pelaTecla = await copiado(pagina, () => pagina.keyboard.press('Shift+F10').then(() => esperarFoco(pagina, 'Copiar')).then(() => pagina.keyboard.press('Enter')));
    assert.equal(pelaTecla, bloco(0, 6, 0, 4));
    await esperarFoco(pagina, 'StrgGCasas');
    await pagina.keyboard.press('Control+Home');
    const peloRato = await copiado(pagina, () => pagina.click('#StrgGCasas', { button: 'right', position: { x: 300, y: 60 } }).then(() => pagina.click('#Copiar')));
    assert.equal(peloRato, bloco(1, 1, 1, 1));
  });
});

test('the table has its 500 rows and scrolls to the current cell, the header staying', async () => {
  await comPagina(async ({ pagina }) => {
    await pagina.click('#Button1');
    await esperarFoco(pagina, 'StrgGCasas');
    await pagina.keyboard.press('Control+End');
    const lido = await pagina.evaluate(() => {
      const grade = document.getElementById('StrgGCasas');
      const atual = document.getElementById(grade.getAttribute('aria-activedescendant'));
      const caixa = grade.getBoundingClientRect();
      const celula = atual.getBoundingClientRect();
      return {
        linhas: grade.querySelectorAll('tr').length,
        rolou: grade.scrollTop > 0,
        atual: atual.id,
        visivel: celula.top >= caixa.top + 24 - 1 && celula.bottom <= caixa.bottom,
        cabecalhoNoTopo: Math.abs(grade.querySelector('thead th').getBoundingClientRect().top - caixa.top) < 4,
      };
    });
    assert.deepEqual(lido, { linhas: 500, rolou: true, atual: 'StrgGCasas-4-499', visivel: true, cabecalhoNoTopo: true });
  });
});

test("a column is resized by dragging its header's right edge, the others keeping their widths", async () => {
  await comPagina(async ({ pagina }) => {
    await pagina.click('#Button1');
    const larguras = () => pagina.$$eval('#StrgGCasas thead th', (cs) => cs.map((c) => c.getBoundingClientRect().width));
    const antes = await larguras();
    const borda = await pagina.$eval('#StrgGCasas thead th:nth-child(2)', (c) => {
      const r = c.getBoundingClientRect();
      return { x: r.right - 2, y: r.top + r.height / 2 };
    });
    await pagina.mouse.move(borda.x, borda.y);
    await pagina.mouse.down();
    await pagina.mouse.move(borda.x + 20, borda.y, { steps: 4 });
    await pagina.mouse.move(borda.x + 40, borda.y, { steps: 4 });
    await pagina.mouse.up();
    const depois = await larguras();
    assert.deepEqual(depois, antes.map((l, i) => (i === 1 ? l + 40 : l)));
    // A drag in the middle of a header resizes nothing.
    await pagina.mouse.move(borda.x - 30, borda.y);
    await pagina.mouse.down();
    await pagina.mouse.move(borda.x + 30, borda.y, { steps: 4 });
    await pagina.mouse.up();
    assert.deepEqual(await larguras(), depois);
  });
});
