// SPDX-License-Identifier: MIT
// The error message box: a failure's own text, above whatever window is open, closed with OK
// (or Esc, as a message box is); the page goes on beneath it.

const caixa = document.getElementById('Mensagem');
const texto = document.getElementById('Mensagem-texto');
const ok = document.getElementById('Mensagem-ok');

ok.addEventListener('click', () => caixa.close());

export function mostrarMensagem(mensagem) {
  texto.textContent = mensagem;
  if (!caixa.open) caixa.showModal();
  ok.focus();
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
