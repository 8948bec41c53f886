// SPDX-License-Identifier: MIT
// The error message box: a failure's own text, above whatever window is open, closed with OK
// (or Esc, as a message box is); the page goes on beneath it, the focus back where it was.

import { devolverFoco, focar, focoAtual } from './foco.js';

const caixa = document.getElementById('Mensagem');
const texto = document.getElementById('Mensagem-texto');
const ok = document.getElementById('Mensagem-ok');
let voltarPara = null;

ok.addEventListener('click', () => caixa.close());
caixa.addEventListener('close', () => {
  const antes = voltarPara;
  voltarPara = null;
  devolverFoco(antes);
});

// `idioma` is the text's language: the program's own failure texts are English.
export function mostrarMensagem(mensagem, idioma = 'en') {
  texto.textContent = mensagem;
  texto.lang = idioma;
  if (!caixa.open) {
    voltarPara = focoAtual();
    caixa.showModal();
  }
  focar(ok);
}

// What a handler threw, as its message: an Error's message, or the thrown value itself.
export function textoDaFalha(falha) {
  if (falha instanceof Error) return falha.message || String(falha);
  return String(falha);
}

// Runs one handler; whatever it throws is shown in the message box and goes no further.
export function tratar(tratador) {
  return (...argumentos) => {
    try {
      tratador(...argumentos);
    } catch (falha) {
      mostrarMensagem(textoDaFalha(falha));
    }
  };
}
