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

// The centre of cell (coluna, linha) on the screen.
async function centro(pagina, coluna, linha) {
  return pagina.$eval(`#StrgGCasas-${coluna}-${linha}`, (c) => {
    const r = c.getBoundingClientRect();
    return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
  });
}

async function arrastarRato(pagina, de, para, { shift = false } = {}) {
  if (shift) await pagina.keyboard.down('Shift');
  await pagina.mouse.move(de.x, de.y);
  await pagina.mouse.down();
  await pagina.mouse.move((de.x + para.x) / 2, (de.y + para.y) / 2, { steps: 3 });
  await pagina.mouse.move(para.x, para.y, { steps: 3 });
  await pagina.mouse.up();
  if (shift) await pagina.keyboard.up('Shift');
}

// Drags by the mouse from one cell to another (columns and rows of the scrolling cells), and the
// text Ctrl+C then copies.
const arrastos = [
  { nome: 'down and right', de: [1, 1], para: [3, 3], copiado: 'N. da casa: 0\t12\t12\nN. da casa: 1\t9\t12\nN. da casa: 2\t10\t12\n' },
  { nome: 'up and left', de: [4, 2], para: [3, 1], copiado: '12\t600\n12\t450\n' },
  { nome: 'along a row, whole rows taking the first column', de: [1, 4], para: [4, 5], copiado: 'Casa 3\tN. da casa: 3\t10\t12\t500\nCasa 4\tN. da casa: 4\t12\t12\t600\n' },
  { nome: 'no further than where it began', de: [2, 6], para: [2, 6], copiado: '12\n' },
];

test('a drag of the mouse selects a block, and Shift and a click extend it', async () => {
  await comPagina(async ({ pagina }) => {
    await pagina.click('#Button1');
    await esperarFoco(pagina, 'StrgGCasas');
    for (const { nome, de, para, copiado: esperado } of arrastos) {
      await arrastarRato(pagina, await centro(pagina, ...de), await centro(pagina, ...para));
      assert.equal(await pagina.evaluate(() => document.activeElement.id), 'StrgGCasas', nome);
      assert.equal(await copiado(pagina, () => pagina.keyboard.press('Control+c')), esperado, nome);
    }
    // From the last block's cell, Shift and a click take the block to the clicked cell.
    const ate = await centro(pagina, 3, 5);
    await pagina.keyboard.down('Shift');
    await pagina.mouse.click(ate.x, ate.y);
    await pagina.keyboard.up('Shift');
    assert.equal(await copiado(pagina, () => pagina.keyboard.press('Control+c')), '12\t12\n12\t12\n');
  });
});

test('a drag past the table\'s foot scrolls it and selects the rows it passes', async () => {
  await comPagina(async ({ pagina }) => {
    await pagina.click('#Button1');
    await esperarFoco(pagina, 'StrgGCasas');
    const de = await centro(pagina, 1, 1);
    const grade = await pagina.$eval('#StrgGCasas', (g) => g.getBoundingClientRect().bottom);
    await pagina.mouse.move(de.x, de.y);
    await pagina.mouse.down();
    // Held below the table, each move takes the block further down.
    for (let passo = 1; passo <= 20; ++passo) await pagina.mouse.move(de.x, grade + 20 + (passo % 2));
    await pagina.mouse.up();
    const lido = await pagina.evaluate(() => {
      const g = document.getElementById('StrgGCasas');
      const linhas = [...g.querySelectorAll('td[aria-selected="true"]')].map((c) => Number(c.id.split('-')[2]));
      return { rolou: g.scrollTop > 0, primeira: Math.min(...linhas), ultima: Math.max(...linhas) };
    });
    assert.equal(lido.rolou, true);
    assert.equal(lido.primeira, 1);
    assert.ok(lido.ultima > 14, `the block ends at row ${lido.ultima}, still in the first screen`);
  });
});

// A finger, through the browser's touch input: a tap selects a cell; a drag from a selected cell
// selects a block; a drag from any other cell scrolls the table and selects nothing new.
test('a finger taps a cell, drags a block from it, and scrolls from elsewhere', async () => {
  await comPagina(async ({ pagina }) => {
    const toque = await pagina.context().newCDPSession(pagina);
    const arrastarDedo = async (de, para) => {
      await toque.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x: de.x, y: de.y }] });
      for (let passo = 1; passo <= 6; ++passo) {
        const x = de.x + ((para.x - de.x) * passo) / 6;
        const y = de.y + ((para.y - de.y) * passo) / 6;
        await toque.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: [{ x, y }] });
      }
      await toque.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    };
    await pagina.tap('#Button1');
    await esperarFoco(pagina, 'StrgGCasas');
    const celula = await centro(pagina, 1, 2);
    await pagina.touchscreen.tap(celula.x, celula.y);
    await pagina.waitForFunction(() => document.getElementById('StrgGCasas').getAttribute('aria-activedescendant') === 'StrgGCasas-1-2', null, { timeout: LIMITE });
    await arrastarDedo(celula, await centro(pagina, 2, 3));
    assert.equal(await copiado(pagina, () => pagina.keyboard.press('Control+c')), 'N. da casa: 1\t9\nN. da casa: 2\t10\n');

    const longe = await centro(pagina, 2, 10);
    await arrastarDedo(longe, { x: longe.x, y: longe.y - 200 });
    await pagina.waitForFunction(() => document.getElementById('StrgGCasas').scrollTop > 0, null, { timeout: LIMITE });
    assert.equal(await copiado(pagina, () => pagina.keyboard.press('Control+c')), 'N. da casa: 1\t9\nN. da casa: 2\t10\n');
  }, { ecra: { viewport: { width: 375, height: 667 }, hasTouch: true, isMobile: true } });
});
