// SPDX-License-Identifier: MIT
// The window "Busca" in the page: opened by keyboard (Ctrl+B, or the table's context menu), it
// draws what the session's grafico() computed and follows each search; Esc closes it and not
// the results window; before any search it says so and saves nothing; it saves the picture as SVG
// and as PNG, named for what it holds; it closes with the results window. As the windows' "Busca",
// a trial's figures show under the picture by the keys and the pointer and are said as they
// change, Return or a double click zooms into its search and Backspace back, and a new search
// shows the whole run; the picture is drawn at its own size on every screen the page is tested on.

import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import test from 'node:test';
import { comPagina, ECRAS, esperarFoco, frmCasasAberta, LIMITE } from './navegador.mjs';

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

// A scenario with `buscas` searches, and "Busca" open on them.
async function abrirComBuscas(pagina, buscas) {
  await pagina.click('#Button1');
  for (let i = 0; i < buscas; ++i) await pagina.click('#BitBtn1');
  await pagina.keyboard.press('Control+b');
  await pagina.waitForSelector('#Busca[open] svg', { timeout: LIMITE });
}

// The readout under the picture, the live region, and where the line over the picked trial stands
// in the picture's pixels.
async function leitura(pagina) {
  return pagina.evaluate(() => {
    const marca = document.getElementById('Busca-marca');
    const svg = document.querySelector('#Busca-figura svg');
    const m = marca.getBoundingClientRect();
    return {
      texto: document.getElementById('Busca-leitura').textContent,
      dito: document.getElementById('anuncio').textContent,
      linha: marca.hidden ? null : m.left + m.width / 2 - svg.getBoundingClientRect().left,
    };
  });
}

// The x of a trial's middle and a y inside the first panel's plot area, in the picture's pixels,
// as the session laid out what "Busca" shows.
async function meioDaTentativa(pagina, tentativa, tentativas) {
  const grafico = JSON.parse(await pagina.$eval('#Busca-figura svg', (svg) => globalThis.casas.sessao.graficoDaBusca(Number(svg.getAttribute('width')), Number(svg.getAttribute('height')))));
  const [x, y, largura, altura] = grafico.paineis[0].area;
  return { x: x + (largura * (tentativa + 0.5)) / tentativas, y: y + altura / 2 };
}

// Points at a spot of the picture, in its own pixels, brought into view first.
async function apontar(pagina, { x, y }, acao = 'move') {
  const caixa = await pagina.$eval('#Busca-figura svg', (svg, [px, py]) => {
    const figura = svg.parentElement;
    figura.scrollLeft = Math.max(0, px - figura.clientWidth / 2);
    figura.scrollTop = Math.max(0, py - figura.clientHeight / 2);
    const r = svg.getBoundingClientRect();
    return { left: r.left, top: r.top };
  }, [x, y]);
  if (acao === 'dblclick') await pagina.mouse.dblclick(caixa.left + x, caixa.top + y);
  else await pagina.mouse.move(caixa.left + x, caixa.top + y);
}

async function esperarLeitura(pagina, comeco) {
  await pagina.waitForFunction((c) => document.getElementById('Busca-leitura').textContent.startsWith(c), comeco, { timeout: LIMITE });
  return leitura(pagina);
}

// A trial's figures in the windows' words: its search, level, temperature and number, the nights
// and houses exchanged, the cost before and after, and the draw against its threshold or none.
const NUMERO = String.raw`(\d+(,\d+)?|(\d+(,\d+)? × )?10[⁰¹²³⁴⁵⁶⁷⁸⁹⁻]+)`;
const FIGURAS = new RegExp(String.raw`^Busca \d+, nível \d, temperatura ${NUMERO}, tentativa \d+ de \d+: noite \d+ da casa \d trocada com a noite \d+ da casa \d, custo de \d+ para \d+ \((sem mudança|[+−]\d+)\); (o custo desceu, mantida sem sorteio|sorteio ${NUMERO}, limiar ${NUMERO}, (mantida|desfeita))\.$`);

test('the figures of a trial show under the picture by the keys and the pointer, and are said as they change', async () => {
  await comPagina(async ({ pagina }) => {
    await abrirComBuscas(pagina, 2);
    // The picture takes the focus by Tab, named as the windows name it.
    await pagina.focus('#Busca-figura');
    assert.equal(await pagina.getByRole('group', { name: 'Imagem das buscas' }).count(), 1);
    assert.deepEqual(await leitura(pagina), {
      texto: 'Aponte uma tentativa (ou use as setas) para ver os seus números; Enter amplia a sua busca, F5 faz a próxima.',
      dito: 'Busca. Recozimento simulado: 2 buscas do cenário 1', linha: null,
    });
    // Each key, the trial it picks, and the search that trial is in.
    for (const [tecla, tentativa, busca] of [['ArrowRight', 1, 1], ['ArrowRight', 2, 1], ['ArrowLeft', 1, 1], ['End', 180, 2], ['ArrowLeft', 179, 2], ['Home', 1, 1]]) {
      await pagina.keyboard.press(tecla);
      const lida = await esperarLeitura(pagina, `Busca ${busca}, nível ${tentativa > 90 ? Math.ceil((tentativa - 90) / 10) : Math.ceil(tentativa / 10)}, `);
      assert.match(lida.texto, FIGURAS, tecla);
      assert.ok(lida.texto.includes(`, tentativa ${tentativa} de 180: `), `${tecla}: ${lida.texto}`);
      assert.equal(lida.dito, lida.texto, `${tecla}: said as it shows`);
      const { x } = await meioDaTentativa(pagina, tentativa - 1, 180);
      assert.ok(Math.abs(lida.linha - x) < 1, `${tecla}: the line at ${lida.linha}, the trial's middle at ${x}`);
    }
    // The pointer over a trial picks it; moving within it says nothing new.
    const alvo = await meioDaTentativa(pagina, 100, 180);
    await apontar(pagina, alvo);
    const lida = await esperarLeitura(pagina, 'Busca 2, nível 2, ');
    assert.ok(lida.texto.includes(', tentativa 101 de 180: '), lida.texto);
    assert.equal(lida.dito, lida.texto);
    await pagina.evaluate(() => { document.getElementById('anuncio').firstChild.data = ''; });
    await apontar(pagina, { x: alvo.x + 0.2, y: alvo.y + 5 });
    assert.equal((await leitura(pagina)).dito, '');
  });
});

// What the zoom's notice says, and whether it shows.
async function aviso(pagina) {
  return pagina.$eval('#Busca-ampliacao', (a) => (a.hidden ? null : a.textContent));
}

async function esperarTitulo(pagina, titulo) {
  await pagina.waitForFunction((t) => document.querySelector('#Busca-figura svg')?.getAttribute('aria-label') === t, titulo, { timeout: LIMITE });
}

test('Return or a double click zooms into the trial\'s search, Backspace or another double click back, and a new search shows the whole run', async () => {
  await comPagina(async ({ pagina }) => {
    await abrirComBuscas(pagina, 3);
    await pagina.focus('#Busca-figura');
    assert.equal(await aviso(pagina), null);
    await pagina.keyboard.press('End');
    await pagina.keyboard.press('Enter');
    await esperarTitulo(pagina, 'Recozimento simulado: 1 busca do cenário 1');
    const noticia = 'Ampliada na busca 3 de 3. Backspace, ou outro duplo clique, mostra de novo a corrida inteira; uma nova busca também.';
    assert.equal(await aviso(pagina), noticia);
    assert.equal((await leitura(pagina)).dito, noticia);
    // Inside the zoom the trials are the search's own; saved, the picture is named for its search.
    await pagina.keyboard.press('End');
    assert.ok((await esperarLeitura(pagina, 'Busca 3, nível 9, ')).texto.includes(', tentativa 90 de 90: '));
    await pagina.focus('#GuardarSVG');
    assert.equal((await guardar(pagina, 'Space')).nome, 'busca-cenario-1-busca-3.svg');
    await pagina.focus('#Busca-figura');
    await pagina.keyboard.press('Backspace');
    await esperarTitulo(pagina, 'Recozimento simulado: 3 buscas do cenário 1');
    assert.equal(await aviso(pagina), null);
    assert.equal((await leitura(pagina)).dito, 'A corrida inteira.');

    // A double click on a trial of the second search, then another anywhere.
    await apontar(pagina, await meioDaTentativa(pagina, 120, 270), 'dblclick');
    await esperarTitulo(pagina, 'Recozimento simulado: 1 busca do cenário 1');
    assert.match(await aviso(pagina), /^Ampliada na busca 2 de 3\. /);
    await apontar(pagina, await meioDaTentativa(pagina, 10, 90), 'dblclick');
    await esperarTitulo(pagina, 'Recozimento simulado: 3 buscas do cenário 1');
    assert.equal(await aviso(pagina), null);

    // Zoomed, F5 on the picture runs the next search, as "Simulate Annealing" does: the whole run
    // again, nothing picked.
    await pagina.focus('#Busca-figura');
    await pagina.keyboard.press('Home');
    await pagina.keyboard.press('Enter');
    await esperarTitulo(pagina, 'Recozimento simulado: 1 busca do cenário 1');
    await pagina.keyboard.press('F5');
    await esperarTitulo(pagina, 'Recozimento simulado: 4 buscas do cenário 1');
    assert.equal(await aviso(pagina), null);
    assert.match((await leitura(pagina)).texto, /^Aponte uma tentativa/);
    assert.match(await pagina.textContent('#anuncio'), /após 4 buscas/);
  });
});

for (const { nome, ...ecra } of ECRAS) {
  test(`the picture is drawn at its own size, its text as large as the table's, on ${nome}`, async () => {
    await comPagina(async ({ pagina }) => {
      await abrirComBuscas(pagina, 1);
      const medido = await pagina.evaluate(() => {
        const svg = document.querySelector('#Busca-figura svg');
        const r = svg.getBoundingClientRect();
        const textos = [...svg.querySelectorAll('text')].map((t) => t.getBoundingClientRect().height > 0 && parseFloat(getComputedStyle(t).fontSize));
        return {
          escala: [r.width / Number(svg.getAttribute('width')), r.height / Number(svg.getAttribute('height'))],
          menor: Math.min(...textos.filter(Boolean)),
          tabela: parseFloat(getComputedStyle(document.querySelector('#StrgGCasas td')).fontSize),
          figura: document.getElementById('Busca-figura').clientWidth,
          largura: Number(svg.getAttribute('width')),
        };
      });
      for (const e of medido.escala) assert.ok(Math.abs(e - 1) < 0.001, `${nome}: drawn at ${medido.escala} times its size`);
      assert.ok(medido.menor >= medido.tabela && medido.tabela >= 11, `${nome}: text of ${medido.menor} px, the table's ${medido.tabela} px`);
      // As wide as its window lets it be, and never narrower than the layout's least width.
      assert.equal(medido.largura, Math.max(480, medido.figura), nome);
    }, { ecra });
  });
}
