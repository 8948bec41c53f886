// SPDX-License-Identifier: MIT
// The page's start: the model's module and one session over it, starting the random source at 0
// as the windows do; then the main window's button opens a scenario per click.

import { mostrarFrmCasas } from './frmcasas.js';
import { mostrarMensagem, textoDaFalha, tratar } from './mensagem.js';

const Button1 = document.getElementById('Button1');

async function iniciar() {
  if (typeof globalThis.CasasModule !== 'function') throw new Error('casas.js did not load');
  const Casas = await globalThis.CasasModule();
  const sessao = new Casas.Sessao(0);
  // The tests reach the session (for its failure hook) through this one name.
  globalThis.casas = Object.freeze({ sessao });

  Button1.addEventListener(
    'click',
    tratar(() => mostrarFrmCasas(sessao, JSON.parse(sessao.abrirCenario())))
  );
  Button1.disabled = false;
  Button1.focus();
  performance.mark('casas-pronto');
  document.documentElement.dataset.estado = 'pronto';
}

iniciar().catch((falha) => {
  document.documentElement.dataset.estado = 'falhou';
  mostrarMensagem(`The program could not start: ${textoDaFalha(falha)}`);
});
