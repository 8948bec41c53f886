// SPDX-License-Identifier: MIT
// The window "Busca" in the page: opened by keyboard (Ctrl+B, or the table's context menu), it
// draws what the session's grafico() computed and follows each search; Esc closes it and not
// the results window; before any search it says so and saves nothing; it saves the picture as SVG
// and as PNG, named for what it holds; it closes with the results window.

import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import test from 'node:test';
import { comPagina, esperarFoco, frmCasasAberta, LIMITE } from './navegador.mjs';

async function tituloDaImagem(pagina) {
  return pagina.$eval('#Busca-figura svg', (svg) => svg.getAttribute('aria-label'));
}

// What the window shows with no search yet: its sentence, whether a picture stands, and whether
// each save button is disabled.
async function semBusca(pagina) {
  return pagina.evaluate(() => ({
    texto: document.getElementById('Busca-vazia')?.textContent,
    svg: document.querySelector('#Busca-figura svg') !== null,
    guardar: ['GuardarSVG', 'GuardarPNG'].map((id) => document.getElementById(id).disabled),
  }));
}

// Presses the focused button with a key and takes what it downloads.
async function guardar(pagina, tecla) {
  const [descarga] = await Promise.all([pagina.waitForEvent('download', { timeout: LIMITE }), pagina.keyboard.press(tecla)]);
  return { nome: descarga.suggestedFilename(), conteudo: await readFile(await descarga.path()) };
}

test('the picture follows the searches, by keyboard, and closes alone with Esc', async () => {
  await comPagina(async ({ pagina }) => {
    await pagina.click('#Button1');
    await esperarFoco(pagina, 'StrgGCasas');
    // The table's context menu from the keyboard, its first item ready, the next one down.
    await pagina.keyboard.press('Shift+F10');
    await esperarFoco(pagina, 'Copiar');
    await pagina.keyboard.press('ArrowDown');
    await esperarFoco(pagina, 'VerABusca');
    await pagina.keyboard.press('Enter');
    await pagina.waitForSelector('#Busca[open] #Busca-vazia', { timeout: LIMITE });
    await esperarFoco(pagina, 'Busca-fechar');
    // Before any search: no picture, a sentence that says so, nothing to save.
    assert.deepEqual(await semBusca(pagina), { texto: 'Ainda sem busca neste cenário.', svg: false, guardar: [true, true] });

    // A search while the picture is open: it is drawn anew, the description follows.
    await pagina.click('#BitBtn1');
    await pagina.waitForFunction(() => document.querySelector('#Busca-figura svg')?.getAttribute('aria-label').includes('1 busca '), null, { timeout: LIMITE });
    const desenho = await pagina.$eval('#Busca-figura svg', (svg) => ({
      circulos: svg.querySelectorAll('circle').length,
      rotulos: [...svg.querySelectorAll('text')].map((t) => t.textContent),
    }));
    // 90 draws, each a circle (kept), and three in the legend; the x labels as computed.
    assert.equal(desenho.circulos, 90 + 1);
    assert.ok(desenho.rotulos.includes('Casa 5') && desenho.rotulos.includes('90'), desenho.rotulos.join('|'));
    assert.match(await pagina.textContent('#Busca-descricao'), /1 busca do cenário 1/);

    // Esc closes the picture and gives the focus back; the results window stays.
    await pagina.focus('#Busca-fechar');
    await pagina.keyboard.press('Escape');
    await pagina.waitForSelector('#Busca:not([open])', { state: 'attached', timeout: LIMITE });
    assert.equal(await frmCasasAberta(pagina), true);

    // Ctrl+B opens it again; the results window's close button closes both.
    await pagina.focus('#BitBtn1');
    await pagina.keyboard.press('Control+b');
    await pagina.waitForSelector('#Busca[open] svg', { timeout: LIMITE });
    assert.equal(await tituloDaImagem(pagina), 'Recozimento simulado: 1 busca do cenário 1');
    await pagina.click('#FrmCasas-fechar');
    assert.equal(await pagina.$eval('#Busca', (b) => b.open), false);
    await pagina.click('#Button1');
    await pagina.keyboard.press('Control+b');
    await pagina.waitForSelector('#Busca[open] #Busca-vazia', { timeout: LIMITE });
    assert.deepEqual(await semBusca(pagina), { texto: 'Ainda sem busca neste cenário.', svg: false, guardar: [true, true] });
  });
});

test('the picture is saved as SVG and as PNG, by keyboard', async () => {
  await comPagina(async ({ pagina }) => {
    await pagina.click('#Button1');
    await pagina.click('#BitBtn1');
    await pagina.keyboard.press('Control+b');
    await pagina.waitForSelector('#Busca[open] svg', { timeout: LIMITE });
    const [largura, altura] = await pagina.$eval('#Busca-figura svg', (s) => [Number(s.getAttribute('width')), Number(s.getAttribute('height'))]);

    // From the window's close button, which has the focus, back to the two buttons that save.
    await esperarFoco(pagina, 'Busca-fechar');
    await pagina.keyboard.press('Shift+Tab');
    await esperarFoco(pagina, 'GuardarPNG');
    await pagina.keyboard.press('Shift+Tab');
    await esperarFoco(pagina, 'GuardarSVG');
    const svg = await guardar(pagina, 'Space');
    assert.equal(svg.nome, 'busca-cenario-1-1-busca.svg', 'the name says what the picture holds');
    const texto = svg.conteudo.toString('utf8');
    assert.match(texto, /^<\?xml version="1.0" encoding="UTF-8"\?>\n<svg xmlns="http:\/\/www.w3.org\/2000\/svg"/);
    assert.match(texto, /<title>Recozimento simulado: 1 busca do cenário 1<\/title>/);

    await pagina.keyboard.press('Tab');
    await esperarFoco(pagina, 'GuardarPNG');
    const png = await guardar(pagina, 'Enter');
    assert.equal(png.nome, 'busca-cenario-1-1-busca.png');
    assert.deepEqual([...png.conteudo.subarray(0, 8)], [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);
    // Twice the picture's size, read from the PNG's header.
    assert.deepEqual([png.conteudo.readUInt32BE(16), png.conteudo.readUInt32BE(20)], [2 * largura, 2 * altura]);
  });
});

test('the legends match the marks, and the marks stand where the x labels say', async () => {
  await comPagina(async ({ pagina }) => {
    await pagina.click('#Button1');
    await pagina.click('#BitBtn1');
    await pagina.click('#BitBtn1');
    await pagina.keyboard.press('Control+b');
    await pagina.waitForFunction(() => document.querySelector('#Busca-figura svg')?.getAttribute('aria-label').includes('2 buscas'), null, { timeout: LIMITE });
    const grafico = JSON.parse(await pagina.evaluate(() => globalThis.casas.sessao.grafico()));
    const lido = await pagina.$eval('#Busca-figura svg', (svg) => {
      const textos = [...svg.querySelectorAll('text')];
      const xDoRotulo = (t) => Number(textos.find((e) => e.textContent === t).getAttribute('x'));
      // The legend of nights: its swatches, 14 wide, from the most nights down to none.
      const legenda = [...svg.querySelectorAll('rect[width="14"]')].map((r) => r.getAttribute('fill'));
      const tracejadas = [...svg.querySelectorAll('line[stroke="#555555"]')].map((l) => Number(l.getAttribute('x1')));
      const moldura = svg.querySelector('rect[stroke="#888888"]');
      return { fimDoEixo: Number(moldura.getAttribute('x')) + Number(moldura.getAttribute('width')), inicioDoEixo: Number(moldura.getAttribute('x')), x0: xDoRotulo('0'), x90: xDoRotulo('90'), x180: xDoRotulo('180'), legenda, tracejadas,
        primeiraFaixa: [...svg.querySelectorAll('rect[fill]')].find((r) => Number(r.getAttribute('height')) > 15 && Number(r.getAttribute('width')) < 800)?.getAttribute('fill') };
    });
    // The second search starts at trial 90: its separator stands on the label 90, halfway.
    assert.ok(lido.tracejadas.length === 4 && lido.tracejadas.every((x) => Math.abs(x - lido.x90) < 0.01), JSON.stringify(lido));
    assert.ok(Math.abs(lido.x90 - (lido.x0 + lido.x180) / 2) < 0.01);
    // The axis runs from trial 0 to the last, 180, across the panel's frame.
    assert.deepEqual([lido.x0, lido.x180], [lido.inicioDoEixo, lido.fimDoEixo]);
    // The first house's first stripe has the colour the legend gives its mismatches.
    assert.equal(lido.legenda.length, grafico.noites + 1);
    const primeira = grafico.tentativas[0].diferentes[0];
    assert.equal(lido.primeiraFaixa, lido.legenda[grafico.noites - primeira], JSON.stringify(lido));
  });
});

test('past fifty searches the picture draws each search summed up, one x step a search', async () => {
  await comPagina(async ({ pagina }) => {
    await pagina.click('#Button1');
    await pagina.evaluate(() => {
      for (let i = 0; i < 51; ++i) document.getElementById('BitBtn1').click();
    });
    await pagina.keyboard.press('Control+b');
    await pagina.waitForSelector('#Busca[open] svg', { timeout: LIMITE });
    const grafico = JSON.parse(await pagina.evaluate(() => globalThis.casas.sessao.grafico()));
    assert.equal(grafico.resumido, true);
    const lido = await pagina.$eval('#Busca-figura svg', (svg) => ({
      circulos: svg.querySelectorAll('circle').length,
      pontos: svg.querySelector('polyline')?.getAttribute('points').trim().split(/\s+/).length,
      rotulos: [...svg.querySelectorAll('text')].map((t) => t.textContent),
      faixas: svg.querySelectorAll('rect[height]').length,
    }));
    // No trial is drawn one by one: one share kept per search, the searches' own numbers below.
    assert.equal(lido.circulos, 0);
    assert.equal(lido.pontos, 51);
    for (const r of grafico.eixoX.rotulos) assert.ok(lido.rotulos.includes(r.texto), r.texto);
    assert.ok(lido.rotulos.includes(grafico.eixoX.titulo));
    assert.ok(lido.faixas < 51 * grafico.casas + 50, `${lido.faixas} rects for 51 searches`);
  });
});
