// SPDX-License-Identifier: MIT
// The sizeable frames of the main window and the results window: their edges and corners resize
// them by the pointer, Alt+F8 and the arrow keys by the keyboard (Alt+F7 moves them), never below
// what shows the total and the buttons whole; their title bars minimise and maximise them, by
// mouse and keyboard, with buttons named for what they do, and the window's menu offers it all
// by name; a new scenario's window starts from the stored layout; and the captions fit their
// buttons in every font the machine has.

import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import test from 'node:test';
import { comPagina, esperarFoco, LIMITE } from './navegador.mjs';

const ecra = { viewport: { width: 1280, height: 800 } };
const ARMAZENADA = { x: 33, y: 32, l: 696, a: 480 };

const caixa = (pagina, seletor) => pagina.$eval(seletor, (e) => {
  const r = e.getBoundingClientRect();
  return { x: r.left, y: r.top, l: r.width, a: r.height };
});

// The least outer size the desktop allows: "Simulate Annealing" and the total whole, with the
// stored layout's margin of 8 pixels beyond the farther of them, then the frame and title bar.
async function menorFrmCasas(pagina) {
  return pagina.evaluate(() => {
    const janela = document.getElementById('FrmCasas');
    const cliente = janela.querySelector('.area-do-cliente').getBoundingClientRect();
    const controlos = ['BitBtn1', 'Label1'].map((id) => document.getElementById(id).getBoundingClientRect());
    const fora = janela.getBoundingClientRect();
    return {
      l: Math.ceil(Math.max(...controlos.map((c) => c.right)) - cliente.left + 8 + fora.width - cliente.width),
      a: Math.ceil(Math.max(...controlos.map((c) => c.bottom)) - cliente.top + 8 + fora.height - cliente.height),
    };
  });
}

// A new scenario: the results window closed and opened again.
async function novoCenario(pagina) {
  if (await pagina.$eval('#FrmCasas', (j) => j.open)) await pagina.click('#FrmCasas-fechar');
  await pagina.click('#Button1');
  await esperarFoco(pagina, 'StrgGCasas');
}

async function arrastar(pagina, de, dx, dy) {
  await pagina.mouse.move(de.x, de.y);
  await pagina.mouse.down();
  await pagina.mouse.move(de.x + dx / 2, de.y + dy / 2, { steps: 3 });
  await pagina.mouse.move(de.x + dx, de.y + dy, { steps: 3 });
  await pagina.mouse.up();
}

// Each edge or corner dragged by (dx, dy) from the stored layout, and the window's outer box then;
// `menor` stands for the least size, read from the page.
const arrastos = [
  { lado: 'se', dx: 100, dy: 50, fica: { ...ARMAZENADA, l: 796, a: 530 } },
  { lado: 'e', dx: 60, dy: 30, fica: { ...ARMAZENADA, l: 756 } },
  { lado: 's', dx: 30, dy: 40, fica: { ...ARMAZENADA, a: 520 } },
  { lado: 'w', dx: -20, dy: 0, fica: { ...ARMAZENADA, x: 13, l: 716 } },
  { lado: 'n', dx: 0, dy: -20, fica: { ...ARMAZENADA, y: 12, a: 500 } },
  { lado: 'nw', dx: -10, dy: -10, fica: { x: 23, y: 22, l: 706, a: 490 } },
  { lado: 'w', dx: -100, dy: 0, fica: { ...ARMAZENADA, x: 0, l: 729 }, nome: 'never past the page\'s left edge' },
  { lado: 'se', dx: -1000, dy: -1000, fica: (m) => ({ ...ARMAZENADA, l: m.l, a: m.a }), nome: 'no smaller than its controls' },
  { lado: 'nw', dx: 1000, dy: 1000, fica: (m) => ({ x: 33 + 696 - m.l, y: 32 + 480 - m.a, ...m }), nome: 'no smaller, its far corner staying' },
];

test('the results window is resized by each edge and corner, never below its controls', async () => {
  await comPagina(async ({ pagina }) => {
    await novoCenario(pagina);
    const menor = await menorFrmCasas(pagina);
    assert.ok(menor.l < ARMAZENADA.l && menor.a <= ARMAZENADA.a, `the least size ${menor.l} x ${menor.a} is below the stored one`);
    for (const { lado, dx, dy, fica, nome = `${lado} by ${dx}, ${dy}` } of arrastos) {
      await novoCenario(pagina);
      assert.deepEqual(await caixa(pagina, '#FrmCasas'), ARMAZENADA, `${nome}: a new scenario's window is where it was stored`);
      const alca = await caixa(pagina, `#FrmCasas > .alca[data-lado="${lado}"]`);
      await arrastar(pagina, { x: alca.x + alca.l / 2, y: alca.y + alca.a / 2 }, dx, dy);
      const esperado = typeof fica === 'function' ? fica(menor) : fica;
      assert.deepEqual(await caixa(pagina, '#FrmCasas'), esperado, nome);
      // However small, the total and the button are whole inside it.
      for (const controlo of ['#BitBtn1', '#Label1']) {
        const c = await caixa(pagina, controlo);
        assert.ok(c.x + c.l <= esperado.x + esperado.l && c.y + c.a <= esperado.y + esperado.a, `${nome}: ${controlo} is cut`);
      }
    }
  }, { ecra });
});

test('Alt+F8 and the arrow keys size a window; Return keeps the size, Esc goes back', async () => {
  await comPagina(async ({ pagina }) => {
    await novoCenario(pagina);
    const tamanho = async () => {
      const { l, a } = await caixa(pagina, '#FrmCasas');
      return [l, a];
    };
    await pagina.keyboard.press('Alt+F8');
    for (const tecla of ['ArrowRight', 'ArrowRight', 'ArrowDown', 'ArrowDown', 'ArrowUp']) await pagina.keyboard.press(tecla);
    // The keys sized the window, and moved no cell of the table.
    assert.deepEqual(await tamanho(), [696 + 16, 480 + 8]);
    assert.equal(await pagina.$eval('#StrgGCasas', (g) => g.getAttribute('aria-activedescendant')), 'StrgGCasas-1-1');
    await pagina.keyboard.press('Enter');
    await pagina.keyboard.press('ArrowRight');
    assert.deepEqual(await tamanho(), [696 + 16, 480 + 8]);
    assert.equal(await pagina.$eval('#StrgGCasas', (g) => g.getAttribute('aria-activedescendant')), 'StrgGCasas-2-1');

    await pagina.keyboard.press('Alt+F8');
    for (let vez = 0; vez < 10; ++vez) await pagina.keyboard.press('ArrowLeft');
    assert.deepEqual(await tamanho(), [696 + 16 - 80, 480 + 8]);
    await pagina.keyboard.press('Escape');
    assert.deepEqual(await tamanho(), [696 + 16, 480 + 8]);
    assert.equal(await pagina.$eval('#FrmCasas', (j) => j.open), true, 'Esc ended the sizing, not the window');

    // Down to the least size and no further.
    const menor = await menorFrmCasas(pagina);
    await pagina.keyboard.press('Alt+F8');
    for (let vez = 0; vez < 60; ++vez) await pagina.keyboard.press('ArrowLeft');
    for (let vez = 0; vez < 60; ++vez) await pagina.keyboard.press('ArrowUp');
    await pagina.keyboard.press('Enter');
    assert.deepEqual(await tamanho(), [menor.l, menor.a]);
  }, { ecra });
});

test('Alt+F7 and the arrow keys move a window, never past the page\'s corner; Esc puts it back', async () => {
  await comPagina(async ({ pagina }) => {
    await novoCenario(pagina);
    const lugar = async () => {
      const { x, y } = await caixa(pagina, '#FrmCasas');
      return [x, y];
    };
    await pagina.keyboard.press('Alt+F7');
    for (const tecla of ['ArrowRight', 'ArrowRight', 'ArrowDown']) await pagina.keyboard.press(tecla);
    assert.deepEqual(await lugar(), [33 + 16, 32 + 8]);
    await pagina.keyboard.press('Escape');
    assert.deepEqual(await lugar(), [33, 32]);
    await pagina.keyboard.press('Alt+F7');
    for (let vez = 0; vez < 10; ++vez) await pagina.keyboard.press('ArrowLeft');
    await pagina.keyboard.press('ArrowUp');
    await pagina.keyboard.press('Enter');
    assert.deepEqual(await lugar(), [0, 24]);
    // The size is as it was, and the keys are the table's again.
    assert.deepEqual((({ l, a }) => [l, a])(await caixa(pagina, '#FrmCasas')), [696, 480]);
    await pagina.keyboard.press('ArrowDown');
    assert.equal(await pagina.$eval('#StrgGCasas', (g) => g.getAttribute('aria-activedescendant')), 'StrgGCasas-1-2');
  }, { ecra });
});

test("the window's menu, by its button or Alt+-, does what the title bar and the keys do, each item where it can", async () => {
  await comPagina(async ({ pagina }) => {
    const podem = (id) => pagina.$$eval(`#${id}-menu-itens [role=menuitem]`, (itens) => itens.filter((i) => !i.disabled).map((i) => i.dataset.acao));
    const teclas = async (...todas) => {
      for (const tecla of todas) await pagina.keyboard.press(tecla);
    };
    await esperarFoco(pagina, 'Button1');
    await pagina.keyboard.press('Alt+-');
    await esperarFoco(pagina, 'Form1-menu-mover');
    assert.deepEqual(await podem('Form1'), ['mover', 'tamanho', 'minimizar', 'maximizar']);
    await pagina.keyboard.press('Escape');
    await esperarFoco(pagina, 'Form1-menu');

    await novoCenario(pagina);
    await pagina.keyboard.press('Alt+-');
    // "Restaurar" has nothing to do: the first item ready is "Mover".
    await esperarFoco(pagina, 'FrmCasas-menu-mover');
    assert.deepEqual(await podem('FrmCasas'), ['mover', 'tamanho', 'minimizar', 'maximizar', 'fechar']);
    await pagina.keyboard.press('ArrowDown');
    await esperarFoco(pagina, 'FrmCasas-menu-tamanho');
    await pagina.keyboard.press('Enter');
    await esperarFoco(pagina, 'FrmCasas-menu');
    await teclas('ArrowRight', 'ArrowRight', 'Enter');
    assert.deepEqual(await caixa(pagina, '#FrmCasas'), { ...ARMAZENADA, l: 712 });

    await pagina.click('#FrmCasas-menu');
    await pagina.click('#FrmCasas-menu-maximizar');
    assert.deepEqual(await caixa(pagina, '#FrmCasas'), { x: 0, y: 0, l: 1280, a: 800 });
    await pagina.keyboard.press('Alt+-');
    await esperarFoco(pagina, 'FrmCasas-menu-restaurar');
    assert.deepEqual(await podem('FrmCasas'), ['restaurar', 'minimizar', 'fechar']);
    await pagina.keyboard.press('Enter');
    assert.deepEqual(await caixa(pagina, '#FrmCasas'), { ...ARMAZENADA, l: 712 });

    await pagina.keyboard.press('Alt+-');
    await teclas('ArrowDown', 'ArrowDown', 'Enter');
    assert.equal(await pagina.$eval('#FrmCasas', (j) => j.dataset.janela), 'minimizada');
    await esperarFoco(pagina, 'FrmCasas-menu');
    await pagina.keyboard.press('Alt+-');
    assert.deepEqual(await podem('FrmCasas'), ['restaurar', 'maximizar', 'fechar']);
    await pagina.keyboard.press('Enter');
    assert.deepEqual(await caixa(pagina, '#FrmCasas'), { ...ARMAZENADA, l: 712 });

    // Up from the first item is the last: "Fechar" ends the scenario as the close button does.
    await pagina.keyboard.press('Alt+-');
    await teclas('ArrowUp', 'Enter');
    await pagina.waitForSelector('#FrmCasas:not([open])', { state: 'attached', timeout: LIMITE });
    await esperarFoco(pagina, 'Button1');
  }, { ecra });
});

// Each window, and the ways to maximise it and back, minimise it and back.
const janelas = [
  { id: 'Form1', armazenada: { x: 192, y: 133, l: 696, a: 480 }, dentro: '#Button1', preparar: async () => {} },
  { id: 'FrmCasas', armazenada: ARMAZENADA, dentro: '#StrgGCasas', preparar: novoCenario },
];

test('the title bar maximises and minimises each window, by mouse and keyboard, and brings it back', async () => {
  await comPagina(async ({ pagina }) => {
    const nomes = (id) => pagina.evaluate((j) => [`${j}-minimizar`, `${j}-maximizar`].map((b) => document.getElementById(b).getAttribute('aria-label')), id);
    for (const { id, armazenada, dentro, preparar } of janelas) {
      await preparar(pagina);
      const janela = `#${id}`;
      assert.deepEqual(await nomes(id), ['Minimizar', 'Maximizar'], id);

      // Maximised by a click, over the whole page, its controls where they were.
      const antes = await caixa(pagina, dentro);
      await pagina.click(`${janela}-maximizar`);
      assert.deepEqual(await caixa(pagina, janela), { x: 0, y: 0, l: 1280, a: 800 }, `${id} maximised`);
      assert.deepEqual(await nomes(id), ['Minimizar', 'Restaurar'], id);
      const depois = await caixa(pagina, dentro);
      assert.deepEqual([depois.x - antes.x, depois.y - antes.y, depois.l], [-armazenada.x, -armazenada.y, antes.l], `${id}: its control moved with the window's corner`);
      // Return on the same button, then a double click on the bar, and back.
      await pagina.focus(`${janela}-maximizar`);
      await pagina.keyboard.press('Enter');
      assert.deepEqual(await caixa(pagina, janela), armazenada, `${id} restored by Return`);
      const barra = await caixa(pagina, `${janela} > .barra-de-titulo`);
      await pagina.mouse.dblclick(barra.x + 60, barra.y + barra.a / 2);
      assert.deepEqual(await caixa(pagina, janela), { x: 0, y: 0, l: 1280, a: 800 }, `${id} maximised by a double click`);
      await pagina.mouse.dblclick(60, barra.a / 2);
      assert.deepEqual(await caixa(pagina, janela), armazenada, `${id} restored by a double click`);

      // Minimised, maximised before, by a press that leaves the focus inside the window (as a
      // click does in browsers where buttons take no focus from the mouse): its title bar alone,
      // at the page's foot, the focus on the button that brings it back; Space brings it back
      // maximised, the focus where it was.
      await pagina.click(`${janela}-maximizar`);
      await pagina.focus(dentro);
      await pagina.$eval(`${janela}-minimizar`, (b) => b.click());
      await esperarFoco(pagina, `${id}-minimizar`);
      const minimizada = await caixa(pagina, janela);
      assert.equal(minimizada.y + minimizada.a, 800, `${id} minimised sits at the page's foot`);
      assert.ok(minimizada.a <= 40, `${id} minimised is ${minimizada.a} pixels high`);
      assert.deepEqual(await nomes(id), ['Restaurar', 'Maximizar'], id);
      assert.equal(await pagina.$eval(dentro, (e) => e.getClientRects().length), 0, `${id} minimised still shows ${dentro}`);
      await pagina.keyboard.press('Space');
      // Back as it was before: maximised.
      await esperarFoco(pagina, dentro.slice(1));
      assert.deepEqual(await caixa(pagina, janela), { x: 0, y: 0, l: 1280, a: 800 }, `${id} back maximised`);
      assert.deepEqual(await nomes(id), ['Minimizar', 'Restaurar'], id);
      await pagina.click(`${janela}-maximizar`);
      assert.deepEqual(await caixa(pagina, janela), armazenada, `${id} restored`);
    }
  }, { ecra });
});

test('"Busca" goes with its minimised window and comes back with it; a new scenario starts from the stored layout', async () => {
  await comPagina(async ({ pagina }) => {
    await novoCenario(pagina);
    await pagina.keyboard.press('Control+b');
    await pagina.waitForSelector('#Busca[open]', { timeout: LIMITE });
    await pagina.click('#FrmCasas-minimizar');
    assert.equal(await pagina.$eval('#Busca', (b) => b.getClientRects().length), 0);
    await pagina.click('#FrmCasas-minimizar');
    assert.equal(await pagina.$eval('#Busca', (b) => b.getClientRects().length), 1);

    const alca = await caixa(pagina, '#FrmCasas > .alca[data-lado="se"]');
    await arrastar(pagina, { x: alca.x + 5, y: alca.y + 5 }, 40, 40);
    await pagina.click('#FrmCasas-maximizar');
    await novoCenario(pagina);
    assert.deepEqual(await caixa(pagina, '#FrmCasas'), ARMAZENADA);
    assert.equal(await pagina.$eval('#FrmCasas', (j) => j.dataset.janela ?? 'normal'), 'normal');
    assert.deepEqual(await pagina.evaluate(() => document.getElementById('FrmCasas-maximizar').getAttribute('aria-label')), 'Maximizar');
  }, { ecra });
});

// A window moved and resized on a large screen, then the screen made small (a browser window
// narrowed, a tablet turned): laid out anew over the screen like any window there; the screen
// large again, the place and size the person gave it.
test('a window moved and resized keeps to a screen made smaller, and gets its place back', async () => {
  await comPagina(async ({ pagina }) => {
    await novoCenario(pagina);
    const alca = await caixa(pagina, '#FrmCasas > .alca[data-lado="se"]');
    await arrastar(pagina, { x: alca.x + alca.l / 2, y: alca.y + alca.a / 2 }, 200, 100);
    const barra = await caixa(pagina, '#FrmCasas > .barra-de-titulo');
    await arrastar(pagina, { x: barra.x + 100, y: barra.y + 10 }, 300, 150);
    const dada = { x: 333, y: 182, l: 896, a: 580 };
    assert.deepEqual(await caixa(pagina, '#FrmCasas'), dada);
    await pagina.setViewportSize({ width: 1000, height: 700 });
    // Moved just enough to show whole, as a stored window is.
    assert.deepEqual(await caixa(pagina, '#FrmCasas'), { x: 104, y: 120, l: 896, a: 580 });
    await pagina.setViewportSize({ width: 600, height: 700 });
    assert.deepEqual(await caixa(pagina, '#FrmCasas'), { x: 0, y: 0, l: 600, a: 700 });
    await pagina.setViewportSize({ width: 1280, height: 800 });
    assert.deepEqual(await caixa(pagina, '#FrmCasas'), dada);
  }, { ecra });
});

// The machine's font families, as fontconfig lists them.
function familias() {
  try {
    return [...new Set(execFileSync('fc-list', [':', 'family'], { encoding: 'utf8' }).split('\n').map((l) => l.split(',')[0].trim()).filter(Boolean))].sort();
  } catch {
    return [];
  }
}

test('every caption fits its button and every title its bar, in each of the machine\'s fonts', async (t) => {
  const todas = familias();
  if (todas.length === 0) {
    t.skip('fc-list names no font on this machine');
    return;
  }
  await comPagina(async ({ pagina }) => {
    await pagina.click('#Button1');
    await pagina.keyboard.press('Control+b');
    await pagina.waitForSelector('#Busca[open]', { timeout: LIMITE });
    const cortados = [];
    for (const familia of todas) {
      const lidos = await pagina.evaluate((f) => {
        document.documentElement.style.setProperty('--fonte', `"${f}"`);
        const textos = [...document.querySelectorAll('button, .barra-de-titulo h1, .barra-de-titulo h2')];
        return textos.filter((e) => e.getClientRects().length > 0 && e.scrollWidth > e.clientWidth + 1)
          .map((e) => `${e.id || e.textContent}: ${e.scrollWidth} in ${e.clientWidth}`);
      }, familia);
      for (const corte of lidos) cortados.push(`${familia}, ${corte}`);
      // The caption's own font is the one the page asked for, not a fallback.
      assert.equal(await pagina.$eval('#Button1', (b) => getComputedStyle(b).fontFamily.replaceAll('"', '')), familia);
    }
    assert.deepEqual(cortados, []);
  }, { ecra });
});
