// SPDX-License-Identifier: MIT
// The page on any screen: on a phone, small and large windows and a page zoomed to 200 %, with
// the main window, the results window, "Busca" beside it and a message in front, every control of
// the window in front is inside the screen, at least 24 pixels square, and a press at its centre
// reaches it and not another window painted over it. In a dark colour scheme the page is dark.

import assert from 'node:assert/strict';
import test from 'node:test';
import { comPagina, ECRAS, LIMITE, moduloQueFalha } from './navegador.mjs';


const barraDoForm1 = ['#Form1-menu', '#Form1-minimizar', '#Form1-maximizar'];
const barraDaFrmCasas = ['#FrmCasas-menu', '#FrmCasas-minimizar', '#FrmCasas-maximizar', '#FrmCasas-fechar'];
const menuDaFrmCasas = ['#FrmCasas-menu-restaurar', '#FrmCasas-menu-minimizar', '#FrmCasas-menu-fechar'];
const daFrmCasas = ['#StrgGCasas', '#BitBtn1', '#Label1', ...barraDaFrmCasas];
const daBusca = ['#GuardarSVG', '#GuardarPNG', '#Busca-fechar'];

// A window made as small as it goes, by the keyboard: Alt+F8, then Left and Up until it stops.
// Where the windows are laid out anew over the screen, it stays as it is.
async function aoMinimo(pagina, controlo) {
  await pagina.focus(controlo);
  await pagina.keyboard.press('Alt+F8');
  for (let vez = 0; vez < 40; ++vez) {
    await pagina.keyboard.press('ArrowLeft');
    await pagina.keyboard.press('ArrowUp');
  }
  // Return ends the sizing; where there was none it would press the control instead.
  if (await pagina.$eval(controlo, (c) => 'aDimensionar' in c.closest('.janela').dataset)) await pagina.keyboard.press('Enter');
}

async function esperarBusca(pagina) {
  // Before any search the window says there is none yet, in place of the picture.
  await pagina.waitForSelector('#Busca[open] #Busca-vazia', { timeout: LIMITE });
}

// Each state of the page, in the order they are reached, how to reach it from the one before, and
// the controls a person must reach in it.
const estados = [
  { nome: 'the main window', controlos: ['#Button1', ...barraDoForm1] },
  { nome: 'the main window maximised', chegar: (p) => p.click('#Form1-maximizar'), controlos: ['#Button1', ...barraDoForm1] },
  { nome: 'the main window minimised', chegar: (p) => p.click('#Form1-minimizar'), controlos: [...barraDoForm1, '#Laboratorio-ligacao a'] },
  { nome: 'the main window restored to its least size', chegar: async (p) => { await p.click('#Form1-minimizar'); await p.click('#Form1-maximizar'); await aoMinimo(p, '#Button1'); }, controlos: ['#Button1', ...barraDoForm1] },
  { nome: 'the results window', chegar: (p) => p.click('#Button1'), controlos: daFrmCasas },
  { nome: 'the results window and "Busca"', chegar: async (p) => { await p.keyboard.press('Control+b'); await esperarBusca(p); }, controlos: [...daFrmCasas, ...daBusca] },
  { nome: 'the results window maximised, and "Busca"', chegar: (p) => p.click('#FrmCasas-maximizar'), controlos: [...daFrmCasas, ...daBusca] },
  { nome: 'the results window minimised, "Busca" with it', chegar: (p) => p.click('#FrmCasas-minimizar'), controlos: barraDaFrmCasas, escondidos: ['#StrgGCasas', '#Busca'] },
  { nome: 'the results window restored, maximised', chegar: (p) => p.click('#FrmCasas-minimizar'), controlos: [...daFrmCasas, ...daBusca] },
  { nome: 'the results window\'s menu, maximised', chegar: (p) => p.click('#FrmCasas-menu'), controlos: menuDaFrmCasas },
  { nome: 'the results window at its least size', chegar: async (p) => { await p.keyboard.press('Escape'); await p.click('#Busca-fechar'); await p.click('#FrmCasas-maximizar'); await aoMinimo(p, '#BitBtn1'); }, controlos: daFrmCasas },
  { nome: 'the results window at its least size, and "Busca"', chegar: async (p) => { await p.keyboard.press('Control+b'); await esperarBusca(p); }, controlos: [...daFrmCasas, ...daBusca] },
  {
    nome: 'a message',
    chegar: async (p) => {
      await p.click('#Busca-fechar');
      await p.evaluate(() => globalThis.falharNaProximaBusca('List index out of bounds (7)'));
      await p.click('#BitBtn1');
      await p.waitForSelector('#Mensagem[open]', { timeout: LIMITE });
    },
    controlos: ['#Mensagem-ok'],
  },
];

// What is wrong with each control, as read from the page: nothing, for a control a person reaches.
// A control is whole inside its window, but for the table, which scrolls and may be cut: its part
// that shows is what a press must reach. Nothing of the window paints beyond its frame.
async function faltas(pagina, controlos, escondidos = []) {
  return pagina.evaluate(([seletores, ocultos]) => {
    const dentro = (a, b) => a.left >= b.left - 0.5 && a.top >= b.top - 0.5 && a.right <= b.right + 0.5 && a.bottom <= b.bottom + 0.5;
    const erros = seletores.flatMap((seletor) => {
      const e = document.querySelector(seletor);
      const janela = e.closest('.janela');
      let r = e.getBoundingClientRect();
      const desta = [];
      if (janela) {
        const moldura = janela.getBoundingClientRect();
        if (e.matches('.grade')) {
          const cliente = janela.querySelector(':scope > .area-do-cliente').getBoundingClientRect();
          r = DOMRect.fromRect({ x: r.left, y: r.top, width: Math.min(r.right, cliente.right) - r.left, height: Math.min(r.bottom, cliente.bottom) - r.top });
        } else if (!dentro(r, moldura)) desta.push(`cut by its window (${[r.left, r.top, r.right, r.bottom].map(Math.round)} in ${[moldura.left, moldura.top, moldura.right, moldura.bottom].map(Math.round)})`);
      }
      if (r.left < 0 || r.top < 0 || r.right > innerWidth + 0.5 || r.bottom > innerHeight + 0.5)
        desta.push(`outside the screen (${[r.left, r.top, r.right, r.bottom].map(Math.round)})`);
      if (e.matches('button, a, [tabindex]') && (r.width < 24 || r.height < 24)) desta.push(`${r.width.toFixed(1)} x ${r.height.toFixed(1)}`);
      const noCentro = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
      if (!noCentro || !(noCentro === e || e.contains(noCentro)))
        desta.push(`covered by ${noCentro ? noCentro.id || noCentro.tagName : 'nothing'}`);
      // Text cut at its button's edge.
      if (e.tagName === 'BUTTON' && e.scrollWidth > e.clientWidth + 1) desta.push(`text cut (${e.scrollWidth} in ${e.clientWidth})`);
      return desta.map((x) => `${seletor}: ${x}`);
    });
    // Just outside each window that shows, nothing of it: no cell of a cut table, no control.
    for (const janela of document.querySelectorAll('.janela')) {
      if (janela.matches('dialog:not([open])') || janela.closest('dialog:not([open])')) continue;
      const m = janela.getBoundingClientRect();
      if (m.width === 0) continue;
      for (const [x, y] of [[m.right + 8, m.top + m.height / 2], [m.left + m.width / 2, m.bottom + 8], [m.right + 8, m.bottom + 8]]) {
        if (x >= innerWidth || y >= innerHeight) continue;
        const ali = document.elementFromPoint(x, y);
        if (ali && ali !== janela && janela.contains(ali) && !ali.closest('.janela:not(#' + janela.id + ')'))
          erros.push(`#${janela.id} paints ${ali.id || ali.tagName} at ${Math.round(x)},${Math.round(y)}, beyond its frame`);
      }
    }
    for (const seletor of ocultos) {
      const e = document.querySelector(seletor);
      if (e.getClientRects().length > 0) erros.push(`${seletor}: shown`);
    }
    return erros;
  }, [controlos, escondidos]);
}

for (const { nome, ...ecra } of ECRAS) {
  test(`every control is reached on ${nome}`, async () => {
    await comPagina(async ({ pagina }) => {
      for (const estado of estados) {
        if (estado.chegar) await estado.chegar(pagina);
        assert.deepEqual(await faltas(pagina, estado.controlos, estado.escondidos), [], `${nome}, ${estado.nome}`);
      }
      // The message is as tall as its text, not stretched down the page.
      const caixa = await pagina.$eval('#Mensagem', (m) => m.getBoundingClientRect().height);
      assert.ok(caixa < 200, `the message box is ${caixa} pixels high`);
    }, { ecra, extras: moduloQueFalha() });
  });
}

test('a dark colour scheme is honoured', async () => {
  const cores = async (esquema) => {
    let lidas = null;
    await comPagina(async ({ pagina }) => {
      await pagina.click('#Button1');
      lidas = await pagina.evaluate(() => ['body', '#FrmCasas', '#StrgGCasas table', '#BitBtn1'].map((s) => {
        const e = getComputedStyle(document.querySelector(s));
        // Relative luminance's rough stand-in: the mean of the background's channels.
        const fundo = e.backgroundColor.match(/\d+/g).slice(0, 3).map(Number);
        return fundo.reduce((a, b) => a + b, 0) / 3;
      }));
    }, { ecra: { colorScheme: esquema } });
    return lidas;
  };
  const claras = await cores('light');
  const escuras = await cores('dark');
  for (let i = 0; i < claras.length; ++i) assert.ok(escuras[i] < 80 && claras[i] > escuras[i], `${claras} against ${escuras}`);
});

// A drag on a title bar moves its window by as much, never past the page's top left corner; a
// drag that starts on the bar's close button moves nothing.
test('a window moves by its title bar', async () => {
  await comPagina(async ({ pagina }) => {
    await pagina.click('#Button1');
    const lugar = () => pagina.$eval('#FrmCasas', (j) => [j.getBoundingClientRect().left, j.getBoundingClientRect().top]);
    const arrastar = async (x, y, dx, dy) => {
      await pagina.mouse.move(x, y);
      await pagina.mouse.down();
      await pagina.mouse.move(x + dx / 2, y + dy / 2, { steps: 3 });
      await pagina.mouse.move(x + dx, y + dy, { steps: 3 });
      await pagina.mouse.up();
    };
    const [x0, y0] = await lugar();
    await arrastar(x0 + 200, y0 + 10, 150, 90);
    assert.deepEqual(await lugar(), [x0 + 150, y0 + 90]);
    await arrastar(x0 + 350, y0 + 100, -1000, -1000);
    assert.deepEqual(await lugar(), [0, 0]);
    const fechar = await pagina.$eval('#FrmCasas-fechar', (b) => b.getBoundingClientRect());
    await pagina.mouse.move(fechar.x + 12, fechar.y + 12);
    await pagina.mouse.down();
    await pagina.mouse.move(fechar.x + 100, fechar.y + 100, { steps: 3 });
    await pagina.mouse.up();
    assert.deepEqual(await lugar(), [0, 0]);
  });
});
