// SPDX-License-Identifier: MIT
// The window "Busca": the picture of the open scenario's searches, beside the results window and
// not modal, so it follows each search while it is open. Esc or its close button close it; it
// closes with the results window. It saves the picture as SVG or PNG.

import { desenharBusca } from './desenho.js';
import { guardarPNG, guardarSVG } from './guardar.js';
import { anunciar } from './anuncio.js';
import { devolverFoco, focar, focoAtual } from './foco.js';
import { tratar } from './mensagem.js';

const janela = document.getElementById('Busca');
const figura = document.getElementById('Busca-figura');
const fechar = document.getElementById('Busca-fechar');
let voltarPara = null;

const descricao = document.getElementById('Busca-descricao');

const guardarSVGBotao = document.getElementById('GuardarSVG');
const guardarPNGBotao = document.getElementById('GuardarPNG');
let nomeDoArquivo = 'busca';

// What a saved picture holds, in its name: "busca-cenario-2-3-buscas".
function nomeDe(grafico) {
  return `busca-cenario-${grafico.cenario}-${grafico.buscas}-${grafico.buscas === 1 ? 'busca' : 'buscas'}`;
}

// The picture's size in CSS pixels: the window's width, and as tall as the screen lets it be
// beside the buttons (a shorter picture scrolls), drawn at that size so that its text has the
// size it was laid out in.
function tamanho() {
  const largura = Math.max(480, Math.min(10000, Math.floor(figura.clientWidth || 960)));
  const altura = Math.max(480, Math.min(10000, Math.floor(Math.min(window.innerHeight - 160, largura * 0.75))));
  return [largura, altura];
}

// The picture, and beneath it in words what it shows, which a screen reader hears as the
// picture's description too. Before any search there is nothing to draw or save: the window
// says so, and its save buttons are disabled.
function desenhar(sessao) {
  const grafico = JSON.parse(sessao.graficoNoTamanho(...tamanho()));
  const vazio = grafico.buscas === 0;
  guardarSVGBotao.disabled = vazio;
  guardarPNGBotao.disabled = vazio;
  nomeDoArquivo = nomeDe(grafico);
  if (vazio) {
    const aviso = document.createElement('p');
    aviso.id = 'Busca-vazia';
    aviso.textContent = grafico.descricao;
    figura.replaceChildren(aviso);
    descricao.textContent = '';
    return;
  }
  const anterior = figura.querySelector('svg');
  const svg = desenharBusca(grafico, anterior);
  svg.setAttribute('aria-describedby', 'Busca-descricao');
  if (svg !== anterior) figura.replaceChildren(svg);
  if (descricao.textContent !== grafico.descricao) descricao.textContent = grafico.descricao;
}

// Opened, it says its name and what it shows once; the focus goes back, when it closes, to
// where it was when it opened (`senaoPara` if the focus was nowhere).
export function verABusca(sessao, senaoPara = null) {
  if (!sessao) return;
  const abrir = !janela.open;
  if (abrir) {
    voltarPara = focoAtual(senaoPara);
    janela.show();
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
  figura.replaceChildren();
  descricao.textContent = '';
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
guardarSVGBotao.addEventListener('click', tratar(() => guardarSVG(imagem(), `${nomeDoArquivo}.svg`)));
guardarPNGBotao.addEventListener('click', tratar(() => guardarPNG(imagem(), `${nomeDoArquivo}.png`)));
