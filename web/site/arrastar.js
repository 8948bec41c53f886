// SPDX-License-Identifier: MIT
// What the desktop lets a mouse drag: a window by its title bar (not by its buttons), and a
// table's column by its header's right edge. A window is moved only where the stylesheet shows
// it in a place of its own (it says so with --janela-livre: 1); where the windows are laid out
// anew over the screen, or one is maximised or minimised, there is nowhere to go. A window's
// place and size are kept in custom properties the stylesheet reads, so that a layout made anew
// for a smaller screen still wins over them.

const BORDA = 5; // how near its right edge a header cell is taken to be grabbed there
const MINIMA = 8;

export function janelaLivre(janela) {
  return getComputedStyle(janela).getPropertyValue('--janela-livre').trim() === '1';
}

// Puts a window at (esquerda, topo), in CSS pixels from the page's top left corner, never past
// that corner, where its title bar could not be reached again.
export function porJanela(janela, esquerda, topo) {
  janela.style.setProperty('--esquerda', `${Math.max(0, esquerda)}px`);
  janela.style.setProperty('--topo', `${Math.max(0, topo)}px`);
}

// Follows one drag from a pointerdown: `mover(dx, dy)` with the distance from where it began.
export function arrastar(evento, elemento, mover) {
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
    if (evento.button !== 0 || evento.target.closest('button') || !janelaLivre(janela)) return;
    const esquerda = janela.offsetLeft;
    const topo = janela.offsetTop;
    arrastar(evento, barra, (dx, dy) => porJanela(janela, esquerda + dx, topo + dy));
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
