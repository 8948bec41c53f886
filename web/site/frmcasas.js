// SPDX-License-Identifier: MIT
// The results window: the table of the open scenario's houses, its total in red, the button that
// runs a search, and the title bar's close button, which alone closes it (and ends the scenario).

import { anunciar } from './anuncio.js';
import { colunasPorArrastar, moverPelaBarra } from './arrastar.js';
import { focar } from './foco.js';
import { copiar, escreverLinhas, escreverTexto, voltarAoInicio } from './grade.js';
import { tratar } from './mensagem.js';
import { abrirMenuDaTabela, ligarMenuDaTabela } from './menu.js';
import { molduraDimensionavel, voltarAoArmazenado } from './molduras.js';
import { atualizarBusca, fecharBusca, verABusca } from './janeladabusca.js';

const janela = document.getElementById('FrmCasas');
const grade = document.getElementById('StrgGCasas');
const BitBtn1 = document.getElementById('BitBtn1');
const Label1 = document.getElementById('Label1');
const fechar = document.getElementById('FrmCasas-fechar');

let sessao = null;
let buscasFeitas = 0;
let vistaEscrita = { texto: '', total: '' }; // the view the table and the label show, and its total

// A view as the module answers a click for this window: the total, then a line per house of the
// table's five texts, tab-separated.
function lerVista(texto) {
  const [total, ...linhas] = texto.split('\n');
  return { total, linhas: linhas.map((linha) => linha.split('\t')) };
}

// Fills the table and the label from a view of the scenario: one row per house.
function FormShow(vista) {
  escreverLinhas(vista.linhas);
  escreverTexto(Label1, vista.total);
}

// A screen reader hears the window's name and its total when it opens, and the total after each
// search; the count of searches makes each announcement a new text, so a search that keeps the
// total is heard too.
function anunciarTotal(total) {
  if (buscasFeitas === 0) anunciar(`FrmCasas. Custo total: ${total}`);
  else anunciar(`Custo total: ${total}, após ${buscasFeitas} ${buscasFeitas === 1 ? 'busca' : 'buscas'}`);
}

// Opens the window on the scenario the session has just opened, from the session's view of it.
export function mostrarFrmCasas(sessaoAberta, textoDaVista) {
  const vista = lerVista(textoDaVista);
  sessao = sessaoAberta;
  buscasFeitas = 0;
  escreverTexto(Label1, 'Label1');
  escreverLinhas([]);
  voltarAoInicio();
  anunciar('');
  voltarAoArmazenado(janela);
  janela.showModal();
  focar(grade);
  FormShow(vista);
  vistaEscrita = { texto: textoDaVista, total: vista.total };
  anunciarTotal(vista.total);
}

// A search that leaves the view as it was, as most do once the search has settled, writes
// nothing but its announcement.
function BitBtn1Click() {
  const texto = sessao.buscarNaJanela();
  buscasFeitas += 1;
  if (texto !== vistaEscrita.texto) {
    const vista = lerVista(texto);
    FormShow(vista);
    vistaEscrita = { texto, total: vista.total };
  }
  anunciarTotal(vistaEscrita.total);
  atualizarBusca(sessao);
}

// The scenario ends with the window, however the window closed, and even should ending it
// fail: the window never stays open over a scenario that is gone. The close button ends it at
// once; a close the browser makes itself, by the window's close event, which comes a moment
// later and does nothing once the window is open again on the next scenario.
function FormClose() {
  if (janela.open || !sessao) return;
  fecharBusca();
  const aberta = sessao;
  sessao = null;
  aberta.fecharCenario();
}

BitBtn1.addEventListener('click', tratar(BitBtn1Click));
fechar.addEventListener('click', tratar(() => {
  janela.close();
  FormClose();
}));
janela.addEventListener('close', tratar(FormClose));

// Esc does not close the window. Stopping the key itself keeps the browser from making a close
// request of it at all (a cancel event may not be cancellable twice in a row).
janela.addEventListener('keydown', (evento) => {
  if (evento.key === 'Escape') evento.preventDefault();
  else if (evento.key.toLowerCase() === 'b' && evento.ctrlKey && !evento.altKey && !evento.shiftKey && !evento.metaKey) {
    evento.preventDefault();
    tratar(() => verABusca(sessao, grade))();
  }
});
janela.addEventListener('cancel', (evento) => evento.preventDefault());

ligarMenuDaTabela(grade, {
  Copiar: tratar(copiar),
  VerABusca: tratar(() => verABusca(sessao, grade)),
});
grade.addEventListener('contextmenu', (evento) => {
  evento.preventDefault();
  const teclado = evento.button !== 2;
  const caixa = grade.getBoundingClientRect();
  abrirMenuDaTabela(teclado ? caixa.left + 24 : evento.clientX, teclado ? caixa.top + 24 : evento.clientY);
});

for (const id of ['Form1', 'FrmCasas', 'Busca', 'Mensagem']) moverPelaBarra(document.getElementById(id));
colunasPorArrastar(grade);
molduraDimensionavel(janela, { controlos: [BitBtn1, Label1] });
