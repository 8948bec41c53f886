// SPDX-License-Identifier: MIT
// Where the focus goes when the page moves it itself: ringed as a key would have left it (the
// desktop frames the focused control from the start), and where it goes back when a window or
// the menu that took it closes.

// The ring a browser keeps for keyboard focus, asked for outright, and a mark the stylesheet
// rings too where the browser does not take the request. The mark goes with the focus.
export function focar(elemento) {
  if (!elemento) return;
  elemento.focus({ focusVisible: true });
  if (document.activeElement !== elemento) return;
  elemento.dataset.focoPosto = '';
  elemento.addEventListener('blur', () => delete elemento.dataset.focoPosto, { once: true });
}

// The place to go back to: the focused element, unless the focus is nowhere (the page's body),
// in which case the caller's own fallback.
export function focoAtual(senaoEste = null) {
  const ativo = document.activeElement;
  return ativo && ativo !== document.body ? ativo : senaoEste;
}

// Gives the focus back to what held it, if it can still take it (it is in the page and shown).
export function devolverFoco(elemento) {
  if (elemento && elemento.isConnected && elemento.getClientRects().length > 0) focar(elemento);
}
