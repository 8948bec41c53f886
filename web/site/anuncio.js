// SPDX-License-Identifier: MIT
// The page's one live region, in the results window: what a screen reader should hear at once
// (a window that opens, the total after a search).

// Each text goes into the region's one text node: a node put in its place would send the browser
// over the whole results window's styles again (see escreverTexto in grade.js).
const regiao = document.getElementById('anuncio');
const dito = regiao.appendChild(document.createTextNode(''));

export function anunciar(texto) {
  dito.data = texto;
}
