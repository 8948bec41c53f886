// SPDX-License-Identifier: MIT
// The page's one live region, in the results window: what a screen reader should hear at once
// (a window that opens, the total after a search).

const regiao = document.getElementById('anuncio');

export function anunciar(texto) {
  regiao.textContent = texto;
}
