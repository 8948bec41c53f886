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
    assert.ok(desenho.rotulos.includes('Casa 0') && desenho.rotulos.includes('90'), desenho.rotulos.join('|'));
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

// The picture as the session lays it out at the size the page drew it.
async function graficoDesenhado(pagina) {
  return JSON.parse(await pagina.$eval('#Busca-figura svg', (svg) => globalThis.casas.sessao.graficoNoTamanho(Number(svg.getAttribute('width')), Number(svg.getAttribute('height')))));
}

// The picture's marks as the page painted them.
async function marcasPintadas(pagina) {
  return pagina.$eval('#Busca-figura svg', (svg) => ({
    textos: [...svg.querySelectorAll('text')].map((t) => t.firstChild.textContent),
    linhas: [...svg.querySelectorAll('polyline')].map((l) => ({ pontos: l.getAttribute('points'), cor: l.getAttribute('stroke'), tracejada: l.hasAttribute('stroke-dasharray') })),
    retangulos: [...svg.querySelectorAll(':scope > rect')].map((r) => r.getAttribute('fill')),
    circulos: svg.querySelectorAll('circle').length,
  }));
}

function marcasDispostas(grafico, tipo) {
  return grafico.marcas.filter((m) => m.tipo === tipo);
}

test('the page paints every mark the layout gave it, where the layout put it', async () => {
  await comPagina(async ({ pagina }) => {
    await pagina.click('#Button1');
    await pagina.click('#BitBtn1');
    await pagina.click('#BitBtn1');
    await pagina.keyboard.press('Control+b');
    await pagina.waitForFunction(() => document.querySelector('#Busca-figura svg')?.getAttribute('aria-label').includes('2 buscas'), null, { timeout: LIMITE });
    const grafico = await graficoDesenhado(pagina);
    const lido = await marcasPintadas(pagina);
    assert.deepEqual(lido.textos, marcasDispostas(grafico, 'texto').map((m) => m.texto));
    const linhas = marcasDispostas(grafico, 'linha');
    assert.equal(lido.linhas.length, linhas.length);
    for (const [i, l] of linhas.entries()) {
      const pontos = lido.linhas[i].pontos.split(' ').flatMap((p) => p.split(',').map(Number));
      assert.deepEqual(pontos, l.pontos, `line ${i}`);
      assert.deepEqual([lido.linhas[i].cor, lido.linhas[i].tracejada], [l.cor, Boolean(l.tracejada)]);
    }
    assert.deepEqual(lido.retangulos, marcasDispostas(grafico, 'retangulo').map((r) => r.preenchimento ?? 'none'));
    // The windows' panels: the chance of keeping a costlier exchange of +50 and of +500, the
    // draws against their thresholds, the houses' total; a text shortened to fit carries its
    // whole text, as its title.
    const inteiros = await pagina.$eval('#Busca-figura svg', (svg) => [...svg.querySelectorAll('text')].map((t) => t.querySelector('title')?.textContent ?? t.textContent));
    for (const palavra of ['+50: e^(−50/T)', '+500: e^(−500/T)', 'limiar real', 'se custasse +500', '1,00', 'T, em unidades de custo'])
      assert.ok(inteiros.includes(palavra), `${palavra} in ${inteiros.join('|')}`);
    assert.ok(inteiros.includes('todas as casas: 65, o mesmo após cada tentativa'), inteiros.join('|'));
    // Drawn at the size it was laid out in, its smallest text as large as the table's (11 px).
    const escala = await pagina.$eval('#Busca-figura svg', (svg) => svg.getBoundingClientRect().width / Number(svg.getAttribute('width')));
    assert.ok(Math.abs(escala - 1) < 0.01, `drawn at ${escala} times its size`);
    assert.ok(Math.min(...marcasDispostas(grafico, 'texto').map((m) => m.tamanho)) >= 11);
  });
});

test('past fifty searches the picture draws each search summed up, and its axis says so', async () => {
  await comPagina(async ({ pagina }) => {
    await pagina.click('#Button1');
    await pagina.evaluate(() => {
      for (let i = 0; i < 51; ++i) document.getElementById('BitBtn1').click();
    });
    await pagina.keyboard.press('Control+b');
    await pagina.waitForSelector('#Busca[open] svg', { timeout: LIMITE });
    const grafico = await graficoDesenhado(pagina);
    const lido = await marcasPintadas(pagina);
    // No trial is drawn one by one: no draw's mark, the searches counted below.
    assert.equal(lido.circulos, 0);
    assert.ok(lido.textos.some((t) => t.startsWith('busca, contada ao longo do cenário (cada uma resumida')), lido.textos.join('|'));
    assert.deepEqual(lido.textos, marcasDispostas(grafico, 'texto').map((m) => m.texto));
    assert.ok(lido.retangulos.length < 51 * 6 + 60, `${lido.retangulos.length} rects for 51 searches`);
  });
});
