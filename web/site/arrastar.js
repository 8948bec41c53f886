// SPDX-License-Identifier: MIT
// What the desktop lets a mouse drag: a window by its title bar (not by its buttons), and a
// table's column by its header's right edge. A window is moved only where the page shows the
// stored windows as stored; where they are laid out anew over the screen there is nowhere to go.

const LARGO = matchMedia('(min-width: 1160px) and (min-height: 486px)');
const BORDA = 5; // how near its right edge a header cell is taken to be grabbed there
const MINIMA = 8;

// Follows one drag from a pointerdown: `mover(dx, dy)` with the distance from where it began.
function arrastar(evento, elemento, mover) {
  const x0 = evento.clientX;
  const y0 = evento.clientY;
  elemento.setPointerCapture(evento.pointerId);
  const aoMover = (m) => mover(m.clientX - x0, m.clientY - y0);
  const aoLargar = () => {
    elemento.removeEventListener('pointermove', aoMover);
    elemento.removeEventListener('pointerup', aoLargar);
    elemento.removeEventListener('pointercancel', aoLargar);
  };
  elemento.addEventListener('pointermove', aoMover);
  elemento.addEventListener('pointerup', aoLargar);
  elemento.addEventListener('pointercancel', aoLargar);
  evento.preventDefault();
}

export function moverPelaBarra(janela) {
  const barra = janela.querySelector(':scope > .barra-de-titulo');
  barra.addEventListener('pointerdown', (evento) => {
    if (evento.button !== 0 || evento.target.closest('button') || !LARGO.matches) return;
    const esquerda = janela.offsetLeft;
    const topo = janela.offsetTop;
    // Never past the page's top left corner, where its title bar could not be reached again.
    arrastar(evento, barra, (dx, dy) => {
      janela.style.left = `${Math.max(0, esquerda + dx)}px`;
      janela.style.top = `${Math.max(0, topo + dy)}px`;
    });
  });
}

export function colunasPorArrastar(grade) {
  const tabela = grade.querySelector('table');
  const cabecalhos = [...grade.querySelectorAll('thead th')];
  for (const celula of cabecalhos)
    celula.addEventListener('pointerdown', (evento) => {
      const caixa = celula.getBoundingClientRect();
      if (evento.button !== 0 || caixa.right - evento.clientX > BORDA) return;
      const largura = caixa.width;
      const daTabela = tabela.getBoundingClientRect().width;
      arrastar(evento, celula, (dx) => {
        const nova = Math.max(MINIMA, largura + dx);
        celula.style.width = `${nova}px`;
        tabela.style.width = `${daTabela - largura + nova}px`;
      });
    });
}
