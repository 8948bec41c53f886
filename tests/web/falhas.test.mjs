// SPDX-License-Identifier: MIT
// A page that cannot start says so in one plain Portuguese sentence, in front, with what to do,
// and keeps the technical detail folded beneath it: for each of its files that does not load,
// for a page opened from the disk, for a browser without what it needs, with scripts off; and
// while it loads, it says it is loading.

import assert from 'node:assert/strict';
import path from 'node:path';
import test from 'node:test';
import { comPagina, LIMITE, pastaDoSite } from './navegador.mjs';

// The word the main window gives, as a person sees it: the sentence, and the detail only once
// its fold is opened.
async function falha(pagina) {
  await pagina.waitForSelector('#Falha-frase', { state: 'visible', timeout: LIMITE });
  return pagina.evaluate(() => ({
    frase: document.getElementById('Falha-frase').textContent,
    pormenorFechado: !document.querySelector('#Falha details').open,
    pormenor: document.getElementById('Falha-pormenor').textContent,
    carregando: !document.getElementById('Estado').hidden,
    botaoAtivo: !document.getElementById('Button1').disabled,
  }));
}

const QUE_FAZER = /confirme que a pasta do site está completa/;

// Each file of the site missing on the server, the sentence it gets, and the file the detail
// names (a module that fails is found by asking the server for every file).
const ficheirosEmFalta = [
  { ficheiro: 'casas.js', frase: /^Um ficheiro do programa \(casas\.js\) não foi carregado: / },
  { ficheiro: 'casas.wasm', frase: /^O modelo do programa \(casas\.wasm\) não foi carregado: / },
  { ficheiro: 'principal.js', frase: /^Um ficheiro do programa \(principal\.js\) não foi carregado: / },
  { ficheiro: 'mensagem.js', frase: /^Um ficheiro do programa \(principal\.js\) não foi carregado: / },
  { ficheiro: 'desenho.js', frase: /^Um ficheiro do programa \(principal\.js\) não foi carregado: / },
  { ficheiro: 'foco.js', frase: /^Um ficheiro do programa \(principal\.js\) não foi carregado: / },
  { ficheiro: 'molduras.js', frase: /^Um ficheiro do programa \(principal\.js\) não foi carregado: / },
];

for (const { ficheiro, frase } of ficheirosEmFalta) {
  test(`a site without ${ficheiro} says which file failed and what to do; its button stays disabled`, async () => {
    await comPagina(
      async ({ pagina }) => {
        const lido = await falha(pagina);
        assert.match(lido.frase, frase);
        assert.match(lido.frase, QUE_FAZER);
        assert.equal(lido.pormenorFechado, true);
        assert.equal(lido.carregando, false);
        assert.equal(lido.botaoAtivo, false);
        if (ficheiro !== 'casas.wasm')
          await pagina.waitForFunction((f) => document.getElementById('Falha-pormenor').textContent.includes(f), ficheiro, { timeout: LIMITE });
        // The message box is for a handler's failure, not for this.
        assert.equal(await pagina.$eval('#Mensagem', (m) => m.open), false);
      },
      { extras: { [`/${ficheiro}`]: '/nenhum/ficheiro' }, arranqueFalha: true }
    );
  });
}

test('a site without its stylesheet says so, and the program still works', async () => {
  await comPagina(
    async ({ pagina }) => {
      const lido = await falha(pagina);
      assert.match(lido.frase, /^Um ficheiro do programa \(casas\.css\) não foi carregado: /);
      assert.equal(lido.botaoAtivo, true);
      assert.equal(await pagina.evaluate(() => document.documentElement.dataset.estado), 'pronto');
    },
    { extras: { '/casas.css': '/nenhum/ficheiro' } }
  );
});

test('a page opened from the disk, where the browser refuses its modules, says to serve it', async () => {
  await comPagina(
    async ({ pagina }) => {
      const lido = await falha(pagina);
      assert.match(lido.frase, /^Este navegador não deixa a página arrancar aberta do disco: sirva a pasta do site com um servidor web/);
      assert.match(lido.frase, /run\.sh --web/);
      assert.match(lido.pormenor, /file:\/\//);
    },
    { endereco: () => `file://${path.resolve(pastaDoSite(), 'index.html')}`, arranqueFalha: true }
  );
});

test('a browser without modal dialogs is told to use a current browser', async () => {
  await comPagina(
    async ({ pagina }) => {
      const lido = await falha(pagina);
      assert.match(lido.frase, /^Este navegador não abre as janelas do programa: abra a página num navegador atual\.$/);
      assert.match(lido.pormenor, /showModal/);
      assert.equal(lido.botaoAtivo, false);
    },
    { preparar: (pagina) => pagina.addInitScript(() => delete HTMLDialogElement.prototype.showModal), arranqueFalha: true }
  );
});

test('with scripts off the page says it needs them', async () => {
  await comPagina(
    async ({ pagina }) => {
      assert.equal(
        (await pagina.innerText('#Form1 .area-do-cliente')).trim().split('\n').filter((l) => l.trim()).pop(),
        'O programa precisa de JavaScript: ative-o neste navegador para esta página e recarregue-a.'
      );
    },
    { javaScript: false }
  );
});

test('while the model loads, the main window says so, and no longer once it is ready', async () => {
  let enquantoCarrega = null;
  await comPagina(
    async ({ pagina }) => {
      assert.deepEqual(enquantoCarrega, { texto: 'A carregar o programa…', visivel: true, botaoAtivo: false });
      assert.equal(await pagina.isVisible('#Estado'), false);
    },
    {
      // The model's file is held back until the page has been read as it loads.
      preparar: (pagina) => pagina.route('**/casas.wasm', async (pedido) => {
        enquantoCarrega = await pagina.evaluate(() => ({
          texto: document.getElementById('Estado').textContent,
          visivel: document.getElementById('Estado').checkVisibility(),
          botaoAtivo: !document.getElementById('Button1').disabled,
        }));
        await pedido.continue();
      }),
    }
  );
});
