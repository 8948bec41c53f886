// SPDX-License-Identifier: MIT
// The table's context menu: the right button, the Menu key or Shift+F10 open it with its item
// ready for Return; Esc, Tab or a click elsewhere close it, and the focus goes back to the table.

const menu = document.getElementById('Busca-menu');
const item = document.getElementById('VerABusca');
let dono = null;

export function abrirMenuDaTabela(x, y) {
  menu.style.left = `${x}px`;
  menu.style.top = `${y}px`;
  menu.hidden = false;
  item.focus();
}

function fecharMenu(devolverFoco) {
  if (menu.hidden) return;
  menu.hidden = true;
  if (devolverFoco && dono) dono.focus();
}

export function ligarMenuDaTabela(tabela, verABusca) {
  dono = tabela;
  item.addEventListener('click', () => {
    fecharMenu(false);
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
