// SPDX-License-Identifier: MIT
// The table's context menu: the right button, the Menu key or Shift+F10 open it with its first
// item ready for Return, the arrow keys walk its items; Esc, Tab or a click elsewhere close it.
// Whenever the menu closes by a key or by an item, the focus is back on the table before anything
// else happens, so a window an item opens knows the table as the place to return to.

import { focar } from './foco.js';

const menu = document.getElementById('Busca-menu');
const itens = [...menu.querySelectorAll('[role=menuitem]')];
let dono = null;

export function abrirMenuDaTabela(x, y) {
  menu.hidden = false;
  // Inside the screen, however near its edge the menu was asked for.
  menu.style.left = `${Math.max(0, Math.min(x, innerWidth - menu.offsetWidth))}px`;
  menu.style.top = `${Math.max(0, Math.min(y, innerHeight - menu.offsetHeight))}px`;
  focar(itens[0]);
}

function fecharMenu(devolverFoco) {
  if (menu.hidden) return;
  menu.hidden = true;
  if (devolverFoco && dono) focar(dono);
}

// `acoes` maps each item's id to what it does.
export function ligarMenuDaTabela(tabela, acoes) {
  dono = tabela;
  for (const item of itens)
    item.addEventListener('click', () => {
      fecharMenu(true);
      acoes[item.id]();
    });
  menu.addEventListener('keydown', (evento) => {
    if (evento.key === 'Escape' || evento.key === 'Tab') {
      evento.preventDefault();
      evento.stopPropagation();
      fecharMenu(true);
    } else if (evento.key === 'ArrowDown' || evento.key === 'ArrowUp') {
      evento.preventDefault();
      const aqui = itens.indexOf(document.activeElement);
      const passo = evento.key === 'ArrowDown' ? 1 : itens.length - 1;
      focar(itens[(aqui + passo) % itens.length]);
    }
  });
  menu.addEventListener('focusout', (evento) => {
    if (!menu.contains(evento.relatedTarget)) fecharMenu(false);
  });
}
