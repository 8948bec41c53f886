// SPDX-License-Identifier: MIT
// The page's start: the model's module and one session over it, starting the random source at 0
// as the windows do; then the main window's button opens a scenario per click. A start that
// fails is said in one plain sentence by the page's first script, the detail folded beneath.

import { focar } from './foco.js';
import { mostrarFrmCasas } from './frmcasas.js';
import { textoDaFalha, tratar } from './mensagem.js';
import { molduraDimensionavel } from './molduras.js';
import { VERSAO } from './versao.js';

const Button1 = document.getElementById('Button1');
molduraDimensionavel(document.getElementById('Form1'), { controlos: [Button1], pe: [document.getElementById('Versao')] });

class FalhaDeArranque extends Error {
  constructor(frase, pormenor) {
    super(pormenor);
    this.frase = frase;
  }
}

function verificarNavegador() {
  if (typeof HTMLDialogElement !== 'function' || typeof HTMLDialogElement.prototype.showModal !== 'function')
    throw new FalhaDeArranque(
      'Este navegador não abre as janelas do programa: abra a página num navegador atual.',
      'HTMLDialogElement.prototype.showModal não existe neste navegador.'
    );
  if (typeof WebAssembly !== 'object')
    throw new FalhaDeArranque(
      'Este navegador não corre WebAssembly, de que o programa precisa: abra a página num navegador atual ou ative o WebAssembly.',
      'WebAssembly não existe neste navegador.'
    );
}

async function carregarModelo() {
  if (typeof globalThis.CasasModule !== 'function')
    throw new FalhaDeArranque(
      'Um ficheiro do programa (casas.js) não foi carregado: confirme que a pasta do site está completa no servidor e recarregue a página.',
      'casas.js não definiu CasasModule.'
    );
  try {
    return await globalThis.CasasModule();
  } catch (falha) {
    throw new FalhaDeArranque(
      'O modelo do programa (casas.wasm) não foi carregado: confirme que a pasta do site está completa e que o servidor dá a casas.wasm o tipo application/wasm, e recarregue a página.',
      textoDaFalha(falha)
    );
  }
}

// After the first visit over HTTP, the page starts with no network too. A browser that keeps no
// service workers (or a page opened from the disk) simply goes without.
function guardarParaSemRede() {
  if (!('serviceWorker' in navigator) || !isSecureContext || location.protocol === 'file:') return;
  navigator.serviceWorker.register('servico.js').catch(() => {});
}

async function iniciar() {
  verificarNavegador();
  const Casas = await carregarModelo();
  const sessao = new Casas.Sessao(0);
  // The tests and benchmarks reach the page's session through this one name.
  globalThis.casas = Object.freeze({ sessao });

  Button1.addEventListener(
    'click',
    tratar(() => mostrarFrmCasas(sessao, sessao.abrirCenarioNaJanela()))
  );
  document.getElementById('Versao').textContent = `Casas ${VERSAO}`;
  guardarParaSemRede();
  Button1.disabled = false;
  document.getElementById('Estado').hidden = true;
  focar(Button1);
  performance.mark('casas-pronto');
  document.documentElement.dataset.estado = 'pronto';
}

iniciar().catch((falha) => {
  const frase = falha instanceof FalhaDeArranque ? falha.frase : 'O programa não conseguiu arrancar: recarregue a página; se voltar a falhar, abra-a num navegador atual.';
  dispatchEvent(new CustomEvent('casas-falhou', { detail: { frase, pormenor: textoDaFalha(falha) } }));
});
