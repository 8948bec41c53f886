// SPDX-License-Identifier: MIT
// The page's menus: the table's context menu and each sizeable window's own menu. A menu opens
// with its first item that can be chosen ready for Return, the arrow keys walk its items; Esc,
// Tab or a click elsewhere close it. Whenever the menu closes by a key or by an item, the focus
// is back on its owner before anything else happens, so a window an item opens knows the owner
// as the place to return to.

import { focar } from './foco.js';

// `menu` is the element of role menu, `dono` the element the focus goes back to, `acoes` maps
// each item's id (or its data-acao) to what it does. Returns { abrir(x, y), aberto() }.
export function criarMenu(menu, dono, acoes) {
  const itens = [...menu.querySelectorAll('[role=menuitem]')];
  const escolhiveis = () => itens.filter((item) => !item.disabled && !item.hidden);

  function fechar(devolverFoco) {
    if (menu.hidden) return;
    menu.hidden = true;
    if (devolverFoco) focar(dono);
  }

  for (const item of itens)
    item.addEventListener('click', () => {
      fechar(true);
      acoes[item.dataset.acao ?? item.id]();
    });
  menu.addEventListener('keydown', (evento) => {
    if (evento.key === 'Escape' || evento.key === 'Tab') {
      evento.preventDefault();
      evento.stopPropagation();
      fechar(true);
    } else if (evento.key === 'ArrowDown' || evento.key === 'ArrowUp') {
      evento.preventDefault();
      const deste = escolhiveis();
      const aqui = deste.indexOf(document.activeElement);
      const passo = evento.key === 'ArrowDown' ? 1 : deste.length - 1;
      focar(deste[(aqui + passo) % deste.length]);
    }
  });
  menu.addEventListener('focusout', (evento) => {
    if (!menu.contains(evento.relatedTarget)) fechar(false);
  });

  return {
    abrir(x, y) {
      menu.hidden = false;
      // Inside the screen, however near its edge the menu was asked for.
      menu.style.left = `${Math.max(0, Math.min(x, innerWidth - menu.offsetWidth))}px`;
      menu.style.top = `${Math.max(0, Math.min(y, innerHeight - menu.offsetHeight))}px`;
      focar(escolhiveis()[0]);
    },
    aberto: () => !menu.hidden,
  };
}

let daTabela = null;

export function abrirMenuDaTabela(x, y) {
  daTabela.abrir(x, y);
}

export function ligarMenuDaTabela(tabela, acoes) {
  daTabela = criarMenu(document.getElementById('Busca-menu'), tabela, acoes);
}
