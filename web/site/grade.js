// SPDX-License-Identifier: MIT
// The results window's table as the desktop's grid: 500 rows under a fixed header row, the first
// column fixed, a current cell the arrow keys, Home and End move (Shift extends a block from it,
// Ctrl+A takes every scrolling cell and no more), and Ctrl+C or "Copiar" copy the block as
// tab-separated text: with the headers when it spans whole columns, with the first column when it
// spans whole rows, and without the empty rows at its end. A drag of the mouse selects a block too.

import { arrastar } from './arrastar.js';

const LINHAS = 500;
const COLUNAS = 5;

const grade = document.getElementById('StrgGCasas');
const corpo = grade.querySelector('tbody');
const cabecalho = [...grade.querySelectorAll('thead th')].map((c) => c.textContent);
const celulas = []; // celulas[linha - 1][coluna]: the body's cells, the first column included

let atual = { coluna: 1, linha: 1 };
let ancora = { ...atual };

function construir() {
  const linhas = [];
  for (let linha = 1; linha < LINHAS; ++linha) {
    const tr = document.createElement('tr');
    tr.setAttribute('role', 'row');
    tr.setAttribute('aria-rowindex', String(linha + 1));
    const desta = [];
    for (let coluna = 0; coluna < COLUNAS; ++coluna) {
      // The fixed column's cell heads its row once it has a text.
      const celula = document.createElement('td');
      celula.setAttribute('role', 'gridcell');
      if (coluna > 0) {
        celula.id = `StrgGCasas-${coluna}-${linha}`;
        celula.setAttribute('aria-selected', 'false');
      }
      celula.append(''); // empty until its first text (see escreverCelula)
      desta.push(celula);
      tr.append(celula);
    }
    celulas.push(desta);
    linhas.push(tr);
  }
  corpo.replaceChildren(...linhas);
}

const texto = (coluna, linha) => (linha === 0 ? cabecalho[coluna] : celulas[linha - 1][coluna].textContent);

function bloco() {
  return {
    c0: Math.min(ancora.coluna, atual.coluna), c1: Math.max(ancora.coluna, atual.coluna),
    l0: Math.min(ancora.linha, atual.linha), l1: Math.max(ancora.linha, atual.linha),
  };
}

let marcadas = [];
function mostrarSelecao() {
  for (const celula of marcadas) celula.setAttribute('aria-selected', 'false');
  const { c0, c1, l0, l1 } = bloco();
  marcadas = [];
  for (let linha = l0; linha <= l1; ++linha)
    for (let coluna = c0; coluna <= c1; ++coluna) marcadas.push(celulas[linha - 1][coluna]);
  for (const celula of marcadas) celula.setAttribute('aria-selected', 'true');
  const corrente = celulas[atual.linha - 1][atual.coluna];
  grade.setAttribute('aria-activedescendant', corrente.id);
  for (const antiga of grade.querySelectorAll('.corrente')) antiga.classList.remove('corrente');
  corrente.classList.add('corrente');
}

function irPara(coluna, linha, estender) {
  atual = { coluna: Math.min(COLUNAS - 1, Math.max(1, coluna)), linha: Math.min(LINHAS - 1, Math.max(1, linha)) };
  if (!estender) ancora = { ...atual };
  mostrarSelecao();
  celulas[atual.linha - 1][atual.coluna].scrollIntoView({ block: 'nearest', inline: 'nearest' });
}

// The selected block as a spreadsheet takes it.
export function textoSelecionado() {
  let { c0, c1, l0, l1 } = bloco();
  if (l0 === 1 && l1 === LINHAS - 1) l0 = 0;
  if (c0 === 1 && c1 === COLUNAS - 1) c0 = 0;
  const vazia = (linha) => {
    for (let coluna = c0; coluna <= c1; ++coluna) if (texto(coluna, linha) !== '') return false;
    return true;
  };
  while (l1 > l0 && vazia(l1)) --l1;
  let saida = '';
  for (let linha = l0; linha <= l1; ++linha) {
    const desta = [];
    for (let coluna = c0; coluna <= c1; ++coluna) desta.push(texto(coluna, linha));
    saida += desta.join('\t') + '\n';
  }
  return saida;
}

// Puts the selected block on the clipboard, through the browser's own copy, which the page
// answers below; where the browser will not copy on request, through the clipboard's interface.
export function copiar() {
  if (!document.execCommand('copy')) navigator.clipboard?.writeText(textoSelecionado());
}

// Writes an element's text in its one text node, where it has one, rather than putting a new
// node in the old one's place: the page's stylesheet asks of the results window whether "Busca"
// is open inside it (:has), and a node put in or taken out anywhere in the window sends the
// browser over every cell of the table to ask again, several times what the search costs.
export function escreverTexto(elemento, texto) {
  const no = elemento.firstChild;
  if (no && no.nodeType === Node.TEXT_NODE && !no.nextSibling) {
    if (no.data !== texto) no.data = texto;
  } else if (elemento.textContent !== texto || !no) {
    elemento.replaceChildren(document.createTextNode(texto));
  }
}

// A cell's text lies in a box of its own, laid out apart from the table, from its first text on:
// a text that changes then lays out that box alone, where the table of 500 rows would otherwise
// be laid out again whole, about twenty times what a search costs. The rows no scenario reaches
// keep no box, so the window opens as fast as without them.
function escreverCelula(celula, texto) {
  const caixa = celula.firstChild;
  if (caixa.nodeType === Node.ELEMENT_NODE) {
    escreverTexto(caixa, texto);
  } else if (texto !== '') {
    const nova = document.createElement('div');
    nova.className = 'texto-da-celula';
    nova.append(texto);
    celula.replaceChildren(nova);
  }
}

// Writes the rows of a view, each an array of its cells' texts, and empties the rest. Only a
// cell whose text changes is written: a search that keeps the table lays none of its 500 rows
// out again.
export function escreverLinhas(linhas) {
  for (let linha = 1; linha < LINHAS; ++linha) {
    const valores = linhas[linha - 1];
    const desta = celulas[linha - 1];
    if (!valores && desta[0].textContent === '') break;
    for (let coluna = 0; coluna < COLUNAS; ++coluna) {
      const novo = valores ? valores[coluna] : '';
      escreverCelula(desta[coluna], novo);
    }
    const papel = valores ? 'rowheader' : 'gridcell';
    if (desta[0].getAttribute('role') !== papel) desta[0].setAttribute('role', papel);
  }
}

export function voltarAoInicio() {
  grade.scrollTo(0, 0);
  irPara(1, 1, false);
}

construir();
mostrarSelecao();

const PAGINA = 13; // the rows the stored grid shows at once

grade.addEventListener('keydown', (evento) => {
  if (evento.altKey || evento.metaKey) return;
  const { coluna, linha } = atual;
  const ctrl = evento.ctrlKey;
  const passos = {
    ArrowLeft: [coluna - 1, linha], ArrowRight: [coluna + 1, linha],
    ArrowUp: [coluna, linha - 1], ArrowDown: [coluna, linha + 1],
    PageUp: [coluna, linha - PAGINA], PageDown: [coluna, linha + PAGINA],
    Home: ctrl ? [1, 1] : [1, linha], End: ctrl ? [COLUNAS - 1, LINHAS - 1] : [COLUNAS - 1, linha],
  };
  if (evento.key in passos) {
    evento.preventDefault();
    irPara(...passos[evento.key], evento.shiftKey);
  } else if (ctrl && !evento.shiftKey && evento.key.toLowerCase() === 'a') {
    evento.preventDefault();
    ancora = { coluna: 1, linha: 1 };
    atual = { coluna: COLUNAS - 1, linha: LINHAS - 1 };
    mostrarSelecao();
  }
});

// Ctrl+C, "Copiar" and the browser's own Copy all come here while the table has the focus.
document.addEventListener('copy', (evento) => {
  if (document.activeElement !== grade) return;
  evento.preventDefault();
  evento.clipboardData.setData('text/plain', textoSelecionado());
});

// The cell a point of the screen falls on, or the nearest scrolling cell inside the table where
// the point is beyond its edge: a drag past the edge goes on selecting to the edge.
function celulaEm(x, y) {
  const caixa = grade.getBoundingClientRect();
  const fixa = celulas[0][0].getBoundingClientRect();
  const cabecalhoEm = grade.querySelector('thead th').getBoundingClientRect().bottom;
  const dentroX = Math.min(Math.max(x, fixa.right + 1), caixa.left + grade.clientLeft + grade.clientWidth - 1);
  const dentroY = Math.min(Math.max(y, cabecalhoEm + 1), caixa.top + grade.clientTop + grade.clientHeight - 1);
  const celula = document.elementFromPoint(dentroX, dentroY)?.closest('td');
  if (!celula || !celula.id || !grade.contains(celula)) return null;
  const [, coluna, linha] = celula.id.split('-').map(Number);
  return { coluna, linha, fora: [x - dentroX, y - dentroY] };
}

// A press on a cell makes it current (Shift: extends the block to it); dragging from it selects the
// block to where the pointer is, the table scrolling where the pointer goes past its edge. A
// finger drags a block from a cell already selected (a tap selects one); elsewhere it scrolls the
// table, as a finger does.
grade.addEventListener('pointerdown', (evento) => {
  const celula = evento.target.closest('td');
  if (!celula || !celula.id || evento.button !== 0) return;
  const [, coluna, linha] = celula.id.split('-').map(Number);
  if (evento.pointerType === 'touch' && celula.getAttribute('aria-selected') !== 'true') return;
  if (document.activeElement !== grade) grade.focus({ preventScroll: true });
  irPara(coluna, linha, evento.shiftKey);
  const [x0, y0] = [evento.clientX, evento.clientY];
  arrastar(evento, grade, (dx, dy) => {
    const alvo = celulaEm(x0 + dx, y0 + dy);
    if (!alvo) return;
    grade.scrollBy(alvo.fora[0], alvo.fora[1]);
    if (alvo.coluna !== atual.coluna || alvo.linha !== atual.linha) irPara(alvo.coluna, alvo.linha, true);
  });
});
// A tap takes the cell it falls on, as a press of the mouse does.
grade.addEventListener('click', (evento) => {
  const celula = evento.target.closest('td');
  if (!celula || !celula.id || evento.pointerType !== 'touch') return;
  const [, coluna, linha] = celula.id.split('-').map(Number);
  irPara(coluna, linha, evento.shiftKey);
});
