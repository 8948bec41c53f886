// SPDX-License-Identifier: MIT
// The window "Busca": the picture of the open scenario's searches, beside the results window and
// not modal, so it follows each search while it is open. Esc or its close button close it; it
// closes with the results window. It saves the picture as SVG or PNG.
//
// As the windows' "Busca": the pointer over a trial, or Left, Right, Home and End on the picture,
// show that trial's figures under it, which a screen reader hears as they change; Return or a
// double click zooms into that trial's search, Backspace or another double click back out, and a
// new search (F5 here, as "Simulate Annealing") shows the whole run again. The session keeps what
// is shown and picked, and words it all: this file only passes the pointer and the keys on.

import { desenharBusca } from './desenho.js';
import { guardarPNG, guardarSVG } from './guardar.js';
import { anunciar } from './anuncio.js';
import { devolverFoco, focar, focoAtual } from './foco.js';
import { escreverTexto } from './grade.js';
import { tratar } from './mensagem.js';

const janela = document.getElementById('Busca');
const figura = document.getElementById('Busca-figura');
const fechar = document.getElementById('Busca-fechar');
let voltarPara = null;
// The session whose picture is shown, which the pointer and the keys speak to.
let sessaoMostrada = null;

const descricao = document.getElementById('Busca-descricao');
const aviso = document.getElementById('Busca-ampliacao');
const leitura = document.getElementById('Busca-leitura');
// The line over the picked trial, over the picture rather than in it: a saved picture has none.
const marca = document.getElementById('Busca-marca');

const guardarSVGBotao = document.getElementById('GuardarSVG');
const guardarPNGBotao = document.getElementById('GuardarPNG');
let nomeDoArquivo = 'busca';

// What a saved picture holds, in its name: "busca-cenario-2-3-buscas", or, zoomed into one
// search, "busca-cenario-2-busca-3".
function nomeDe(grafico) {
  if (grafico.ampliada !== null) return `busca-cenario-${grafico.cenario}-busca-${grafico.ampliada}`;
  return `busca-cenario-${grafico.cenario}-${grafico.buscas}-${grafico.buscas === 1 ? 'busca' : 'buscas'}`;
}

// The picture's size in CSS pixels: the window's width, and as tall as the screen lets it be
// beside the buttons (a shorter picture scrolls), drawn at that size so that its text has the
// size it was laid out in. Where the window is narrower than the layout's least width, the
// picture keeps that width, and scrolls, rather than shrink its text.
function tamanho() {
  const largura = Math.max(480, Math.min(10000, Math.floor(figura.clientWidth || 960)));
  const altura = Math.max(480, Math.min(10000, Math.floor(Math.min(window.innerHeight - 160, largura * 0.75))));
  return [largura, altura];
}

// The picture, and beneath it in words what it shows, which a screen reader hears as the
// picture's description too. Before any search there is nothing to draw or save: the window
// says so, and its save buttons are disabled.
function desenhar(sessao) {
  sessaoMostrada = sessao;
  const grafico = JSON.parse(sessao.graficoDaBusca(...tamanho()));
  const vazio = grafico.buscas === 0;
  guardarSVGBotao.disabled = vazio;
  guardarPNGBotao.disabled = vazio;
  nomeDoArquivo = nomeDe(grafico);
  if (figura.getAttribute('aria-label') !== grafico.nome) figura.setAttribute('aria-label', grafico.nome);
  // While zoomed, which search it shows and how to get back.
  escreverTexto(aviso, grafico.ampliacao);
  aviso.hidden = !grafico.ampliacao;
  if (vazio) {
    const semBusca = document.createElement('p');
    semBusca.id = 'Busca-vazia';
    semBusca.textContent = grafico.descricao;
    figura.replaceChildren(semBusca, marca);
    descricao.textContent = '';
  } else {
    const anterior = figura.querySelector('svg');
    const svg = desenharBusca(grafico, anterior);
    svg.setAttribute('aria-describedby', 'Busca-descricao');
    if (svg !== anterior) figura.replaceChildren(svg, marca);
    marca.style.height = `${grafico.altura}px`;
    if (descricao.textContent !== grafico.descricao) descricao.textContent = grafico.descricao;
  }
  mostrarLeitura(JSON.parse(sessao.leituraDaBusca()));
}

// The readout as the session gives it: under the picture, the line over its trial, and said when
// the pick changed.
function mostrarLeitura(lida) {
  escreverTexto(leitura, lida.texto);
  marca.hidden = lida.x === null;
  if (lida.x !== null) marca.style.left = `${lida.x - 1}px`;
  if (lida.mudou) anunciar(lida.texto);
}

// A zoom in or out the session made: drawn, and said.
function ampliacaoMudou(dito) {
  if (!dito) return;
  desenhar(sessaoMostrada);
  anunciar(dito);
}

// The pointer's x in the picture's own pixels, which are the page's: it is drawn at its size.
function xNaImagem(evento) {
  const svg = figura.querySelector('svg');
  return svg ? evento.clientX - svg.getBoundingClientRect().left : null;
}

function escolherEm(evento) {
  const x = xNaImagem(evento);
  if (x !== null && sessaoMostrada) mostrarLeitura(JSON.parse(sessaoMostrada.escolherTentativaEm(x)));
}

const PASSOS = { ArrowRight: 'seguinte', ArrowLeft: 'anterior', Home: 'primeira', End: 'ultima' };

// Opened, it says its name and what it shows once; the focus goes back, when it closes, to
// where it was when it opened (`senaoPara` if the focus was nowhere).
export function verABusca(sessao, senaoPara = null) {
  if (!sessao) return;
  const abrir = !janela.open;
  if (abrir) {
    voltarPara = focoAtual(senaoPara);
    janela.show();
    // Opened again, it shows the whole run, as the windows' does.
    sessao.reduzirBusca();
  }
  // Drawn once the window stands, at the width it has.
  desenhar(sessao);
  if (abrir) {
    // The picture's title, or before any search the window's word that there is none yet.
    const mostra = figura.querySelector('svg')?.getAttribute('aria-label') ?? figura.textContent;
    anunciar(`Busca. ${mostra}`);
  }
  focar(fechar);
}

export function atualizarBusca(sessao) {
  if (janela.open) desenhar(sessao);
}

export function fecharBusca() {
  if (!janela.open) return;
  janela.close();
  figura.replaceChildren(marca);
  descricao.textContent = '';
  sessaoMostrada = null;
  const antes = voltarPara;
  voltarPara = null;
  devolverFoco(antes);
}

function imagem() {
  const svg = figura.querySelector('svg');
  if (!svg) throw new Error('There is no picture of the searches to save');
  return svg;
}

fechar.addEventListener('click', fecharBusca);
janela.addEventListener('keydown', (evento) => {
  if (evento.key === 'Escape') {
    evento.preventDefault();
    evento.stopPropagation();
    fecharBusca();
  }
});
figura.addEventListener('pointermove', tratar(escolherEm));
figura.addEventListener('pointerdown', tratar(escolherEm));
figura.addEventListener('dblclick', tratar((evento) => {
  const x = xNaImagem(evento);
  if (x !== null && sessaoMostrada) ampliacaoMudou(sessaoMostrada.duploCliqueNaBusca(x));
}));
figura.addEventListener('keydown', tratar((evento) => {
  if (!sessaoMostrada || evento.ctrlKey || evento.altKey || evento.metaKey) return;
  if (evento.key in PASSOS) mostrarLeitura(JSON.parse(sessaoMostrada.moverNaBusca(PASSOS[evento.key])));
  else if (evento.key === 'Enter') ampliacaoMudou(sessaoMostrada.ampliarBusca());
  else if (evento.key === 'Backspace') ampliacaoMudou(sessaoMostrada.reduzirBusca());
  // The next search, as "Simulate Annealing" runs it, so that a keyboard user need not leave.
  else if (evento.key === 'F5') document.getElementById('BitBtn1').click();
  else return;
  evento.preventDefault();
}));
guardarSVGBotao.addEventListener('click', tratar(() => guardarSVG(imagem(), `${nomeDoArquivo}.svg`)));
guardarPNGBotao.addEventListener('click', tratar(() => guardarPNG(imagem(), `${nomeDoArquivo}.png`)));
