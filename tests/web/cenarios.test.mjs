// SPDX-License-Identifier: MIT
// The windows in the page, clicked as a person clicks them, their figures read from the DOM:
// the first scenario, a search, the window closed, the next scenario continuing the same draws;
// a failure inside a handler; and nothing fetched from anywhere but the site's own server.

import assert from 'node:assert/strict';
import test from 'node:test';
import { figura, tabela } from '../support/figuras.mjs';
import { comPagina, frmCasasAberta, lerFrmCasas, LIMITE, moduloQueFalha } from './navegador.mjs';

const [cabecalho] = tabela('kCabecalhoDosResultados');
// The published figures, as the page shows them: texts.
const primeiro = String(figura('kTotalDoPrimeiroCenario'));
const segundoSemBusca = String(figura('kTotalDoSegundoCenario'));
const segundoAposBusca = String(figura('kTotalAposUmaBusca'));
const primeiroCenario = tabela('kTabelaDoPrimeiroCenario');

// What a screen reader hears as the page's status: the live region, found by its role.
async function anuncio(pagina) {
  return pagina.getByRole('status').textContent();
}

for (const { nome, buscas, segundo } of [
  { nome: `with no search, the second scenario reads ${segundoSemBusca}`, buscas: 0, segundo: segundoSemBusca },
  { nome: `after a search, the second scenario reads ${segundoAposBusca}`, buscas: 1, segundo: segundoAposBusca },
]) {
  test(nome, async () => {
    await comPagina(async ({ pagina, servidor, falhasDaPagina }) => {
      const enderecos = [];
      pagina.on('request', (pedido) => enderecos.push(pedido.url()));

      assert.equal(await pagina.title(), 'Casas');
      assert.equal(await pagina.textContent('#Form1-titulo'), 'Form1');
      assert.equal(await pagina.textContent('#Button1'), 'Solução Inicial');
      assert.equal(await frmCasasAberta(pagina), false);

      await pagina.getByRole('button', { name: 'Solução Inicial' }).click();
      assert.equal(await frmCasasAberta(pagina), true);
      // The modal window as a screen reader finds it: a dialog named by its title bar.
      const dialogo = pagina.getByRole('dialog', { name: 'FrmCasas' });
      assert.equal(await dialogo.count(), 1);
      assert.equal(await dialogo.evaluate((d) => d.matches(':modal')), true);
      assert.deepEqual(await lerFrmCasas(pagina), { total: primeiro, cabecalho, linhas: primeiroCenario });
      assert.equal(await anuncio(pagina), `FrmCasas. Custo total: ${primeiro}`);
      // The total is red, as the stored label is.
      assert.equal(await pagina.$eval('#Label1', (l) => getComputedStyle(l).color), 'rgb(255, 0, 0)');

      for (let busca = 1; busca <= buscas; ++busca) {
        await pagina.click('#BitBtn1');
        await pagina.waitForFunction((n) => document.getElementById('anuncio').textContent.includes(`após ${n} `), busca, { timeout: LIMITE });
        assert.deepEqual(await lerFrmCasas(pagina), { total: primeiro, cabecalho, linhas: primeiroCenario });
      }
      if (buscas > 0)
        assert.equal(await anuncio(pagina), `Custo total: ${primeiro}, após ${buscas} ${buscas === 1 ? 'busca' : 'buscas'}`);

      await dialogo.getByRole('button', { name: 'Fechar' }).click();
      assert.equal(await frmCasasAberta(pagina), false);
      // Closing the window ended the scenario: there is nothing left to search.
      assert.match(await pagina.evaluate(() => {
        try {
          globalThis.casas.sessao.buscar();
          return 'a search ran with no scenario open';
        } catch (falha) {
          return falha instanceof Error ? 'Error' : String(falha);
        }
      }), /^Error$/);

      await pagina.click('#Button1');
      const segunda = await lerFrmCasas(pagina);
      assert.equal(segunda.total, segundo);
      assert.equal(segunda.linhas.length, 6);
      // The label is the sum of the objectives, and every house has its 12 nights.
      assert.equal(segunda.linhas.reduce((soma, l) => soma + Number(l[4]), 0), Number(segundo));
      assert.ok(segunda.linhas.every((l) => l[3] === '12'));
      assert.equal(await anuncio(pagina), `FrmCasas. Custo total: ${segundo}`);

      assert.deepEqual(falhasDaPagina, []);
      const defora = enderecos.filter((e) => !e.startsWith(servidor.endereco));
      assert.deepEqual(defora, [], 'the page fetched from elsewhere');
      for (const f of ['index.html', 'casas.js', 'casas.wasm'])
        assert.ok(servidor.pedidos.some((p) => p === '/' + f || (f === 'index.html' && p === '/')), `${f} was not served`);
    });
  });
}

test('a failure in a handler is shown in a message box, and the page goes on', async () => {
  await comPagina(async ({ pagina }) => {
    await pagina.click('#Button1');
    await pagina.evaluate(() => globalThis.falharNaProximaBusca('List index out of bounds (7)'));
    await pagina.click('#BitBtn1');
    await pagina.waitForSelector('#Mensagem[open]', { timeout: LIMITE });
    assert.equal(await pagina.textContent('#Mensagem-texto'), 'List index out of bounds (7)');
    assert.equal(await pagina.getAttribute('#Mensagem', 'role'), 'alertdialog');
    // The results window stays open under the message, as it was.
    assert.equal(await frmCasasAberta(pagina), true);
    assert.equal((await lerFrmCasas(pagina)).total, primeiro);

    await pagina.click('#Mensagem-ok');
    await pagina.waitForSelector('#Mensagem:not([open])', { state: 'attached', timeout: LIMITE });
    // The failed click took no search: the next one is the first, and the scenario goes on.
    await pagina.click('#BitBtn1');
    await pagina.waitForFunction((esperado) => document.getElementById('anuncio').textContent === esperado, `Custo total: ${primeiro}, após 1 busca`, { timeout: LIMITE });
    await pagina.click('#FrmCasas-fechar');
    await pagina.click('#Button1');
    assert.equal((await lerFrmCasas(pagina)).total, segundoAposBusca);
  }, { extras: moduloQueFalha() });
});

// Where each window stands: its stored place and size where the page has room for it, moved just
// enough where it has not; on a page smaller than the windows, each is laid out over the whole page.
for (const { largura, altura, form1, frmCasas } of [
  { largura: 1280, altura: 1024, form1: [192, 133, 696, 480], frmCasas: [33, 32, 696, 480] },
  { largura: 800, altura: 600, form1: [104, 120, 696, 480], frmCasas: [33, 32, 696, 480] },
  { largura: 702, altura: 486, form1: [6, 6, 696, 480], frmCasas: [6, 6, 696, 480] },
  { largura: 640, altura: 400, form1: [0, 0, 640, 400], frmCasas: [0, 0, 640, 400] },
]) {
  test(`the windows' places in a ${largura} x ${altura} page`, async () => {
    await comPagina(async ({ pagina }) => {
      await pagina.setViewportSize({ width: largura, height: altura });
      // In the page's coordinates: a page smaller than a window scrolls, and the window with it.
      const lugar = (id) => pagina.$eval(id, (e) => {
        const r = e.getBoundingClientRect();
        const rola = getComputedStyle(e).position === 'fixed';
        return [r.left + (rola ? 0 : scrollX), r.top + (rola ? 0 : scrollY), r.width, r.height];
      });
      assert.deepEqual(await lugar('#Form1'), form1);
      await pagina.click('#Button1');
      assert.deepEqual(await lugar('#FrmCasas'), frmCasas);
    });
  });
}

test('a close the browser makes itself ends the scenario as the close button does', async () => {
  await comPagina(async ({ pagina }) => {
    await pagina.click('#Button1');
    await pagina.keyboard.press('Control+b');
    await pagina.waitForSelector('#Busca[open]', { timeout: LIMITE });
    await pagina.evaluate(() => document.getElementById('FrmCasas').close());
    // The window's close event, which the browser sends a moment later, closes the picture too.
    await pagina.waitForSelector('#Busca:not([open])', { state: 'attached', timeout: LIMITE });
    const depois = await pagina.evaluate(() => {
      let busca = 'a search ran with no scenario open';
      try {
        globalThis.casas.sessao.buscar();
      } catch (falha) {
        busca = falha instanceof Error ? 'Error' : String(falha);
      }
      return { busca, aBuscaAberta: document.getElementById('Busca').open };
    });
    assert.deepEqual(depois, { busca: 'Error', aBuscaAberta: false });
    await pagina.click('#Button1');
    assert.equal((await lerFrmCasas(pagina)).total, segundoSemBusca);
  });
});

test("the table's pitches are the desktop's, each counting its grid line", async () => {
  await comPagina(async ({ pagina }) => {
    await pagina.click('#Button1');
    const pitches = await pagina.evaluate(() => {
      const grade = document.getElementById('StrgGCasas');
      const linhas = [...grade.querySelectorAll('tr')].slice(0, 8);
      const inicios = (linha) => [...linha.children].map((c) => c.getBoundingClientRect().left);
      const passos = (xs) => xs.slice(1).map((x, i) => x - xs[i]);
      const ultima = linhas[1].lastElementChild.getBoundingClientRect();
      return {
        colunas: [...passos(inicios(linhas[1])), ultima.width],
        linhas: passos(linhas.map((l) => l.getBoundingClientRect().top)),
      };
    });
    assert.deepEqual(pitches.colunas, [100, 78, 266, 99, 100]);
    assert.deepEqual(pitches.linhas, [24, 24, 24, 24, 24, 24, 24]);
  });
});
