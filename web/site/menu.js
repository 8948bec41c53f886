// SPDX-License-Identifier: MIT
// The table's context menu: the right button, the Menu key or Shift+F10 open it with its item
// ready for Return; Esc, Tab or a click elsewhere close it. Whenever the menu closes by a key or
// by its item, the focus is back on the table before anything else happens, so a window the item
// opens knows the table as the place to return to.

import { focar } from './foco.js';

const menu = document.getElementById('Busca-menu');
const item = document.getElementById('VerABusca');
let dono = null;

export function abrirMenuDaTabela(x, y) {
  menu.style.left = `${x}px`;
  menu.style.top = `${y}px`;
  menu.hidden = false;
  focar(item);
}

function fecharMenu(devolverFoco) {
  if (menu.hidden) return;
  menu.hidden = true;
  if (devolverFoco && dono) focar(dono);
}

export function ligarMenuDaTabela(tabela, verABusca) {
  dono = tabela;
  item.addEventListener('click', () => {
    fecharMenu(true);
    verABusca();
  });
  menu.addEventListener('keydown', (evento) => {
    if (evento.key === 'Escape' || evento.key === 'Tab') {
      evento.preventDefault();
      evento.stopPropagation();
      fecharMenu(true);
    }
  });
  menu.addEventListener('focusout', (evento) => {
    if (!menu.contains(evento.relatedTarget)) fecharMenu(false);
  });
}
