// SPDX-License-Identifier: MIT
// The page on any screen: on a phone, small and large windows and a page zoomed to 200 %, with
// the main window, the results window, "Busca" beside it and a message in front, every control of
// the window in front is inside the screen, at least 24 pixels square, and a press at its centre
// reaches it and not another window painted over it. In a dark colour scheme the page is dark.

import assert from 'node:assert/strict';
import test from 'node:test';
import { comPagina, LIMITE, moduloQueFalha } from './navegador.mjs';

const ecras = [
  { nome: 'a phone, 375 x 667, by touch', viewport: { width: 375, height: 667 }, hasTouch: true, isMobile: true },
  { nome: '800 x 600', viewport: { width: 800, height: 600 } },
  { nome: '1024 x 768', viewport: { width: 1024, height: 768 } },
  { nome: '1280 x 800', viewport: { width: 1280, height: 800 } },
  { nome: '1280 x 800 zoomed to 200 %', viewport: { width: 640, height: 400 }, deviceScaleFactor: 2 },
];

// Each state of the page and the controls a person must reach in it.
const estados = [
  { nome: 'the main window', controlos: ['#Button1'] },
  { nome: 'the results window', controlos: ['#StrgGCasas', '#BitBtn1', '#FrmCasas-fechar'] },
  { nome: 'the results window and "Busca"', controlos: ['#StrgGCasas', '#BitBtn1', '#FrmCasas-fechar', '#GuardarSVG', '#GuardarPNG', '#Busca-fechar'] },
  { nome: 'a message', controlos: ['#Mensagem-ok'] },
];

async function chegarA(pagina, estado) {
  if (estado === 'the results window') await pagina.click('#Button1');
  if (estado === 'the results window and "Busca"') {
    await pagina.keyboard.press('Control+b');
    // Before any search the window says there is none yet, in place of the picture.
    await pagina.waitForSelector('#Busca[open] #Busca-vazia', { timeout: LIMITE });
  }
  if (estado === 'a message') {
    await pagina.click('#Busca-fechar');
    await pagina.evaluate(() => globalThis.falharNaProximaBusca('List index out of bounds (7)'));
    await pagina.click('#BitBtn1');
    await pagina.waitForSelector('#Mensagem[open]', { timeout: LIMITE });
  }
}

// What is wrong with each control, as read from the page: nothing, for a control a person reaches.
async function faltas(pagina, controlos) {
  return pagina.evaluate((seletores) => seletores.flatMap((seletor) => {
    const e = document.querySelector(seletor);
    const r = e.getBoundingClientRect();
    const erros = [];
    if (r.left < 0 || r.top < 0 || r.right > innerWidth + 0.5 || r.bottom > innerHeight + 0.5)
      erros.push(`outside the screen (${[r.left, r.top, r.right, r.bottom].map(Math.round)})`);
    if (r.width < 24 || r.height < 24) erros.push(`${r.width.toFixed(1)} x ${r.height.toFixed(1)}`);
    const noCentro = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
    if (!noCentro || !(noCentro === e || e.contains(noCentro)))
      erros.push(`covered by ${noCentro ? noCentro.id || noCentro.tagName : 'nothing'}`);
    // Text cut at its button's edge.
    if (e.tagName === 'BUTTON' && e.scrollWidth > e.clientWidth + 1) erros.push(`text cut (${e.scrollWidth} in ${e.clientWidth})`);
    return erros.map((x) => `${seletor}: ${x}`);
  }), controlos);
}

for (const { nome, ...ecra } of ecras) {
  test(`every control is reached on ${nome}`, async () => {
    await comPagina(async ({ pagina }) => {
      for (const estado of estados) {
        await chegarA(pagina, estado.nome);
        assert.deepEqual(await faltas(pagina, estado.controlos), [], `${nome}, ${estado.nome}`);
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
