// SPDX-License-Identifier: MIT
// The sizeable frame the desktop gives the main window and the results window. The title bar's
// buttons minimise a window to its title bar at the page's foot and maximise it over the page (a
// double click on the bar does too, and the same buttons, renamed "Restaurar", bring it back);
// its edges and corners resize it by the pointer, and Alt+F8 then the arrow keys by the keyboard
// (Return keeps the new size, Esc goes back to the old), as Alt+F7 and the arrow keys move it; the
// window's menu (its title bar's first button, or Alt+-) offers all of it by name. A
// window is never made smaller than its controls need: whatever does not scroll stays whole, with
// the stored layout's margin of 8 pixels beyond the farthest of them, as on the desktop; the
// table, which scrolls, may be cut.

import { arrastar, janelaLivre, porJanela } from './arrastar.js';
import { devolverFoco, focar } from './foco.js';
import { criarMenu } from './menu.js';

const MARGEM = 8;
const PASSO = 8; // the pixels one arrow key adds or takes
const LADOS = ['n', 's', 'e', 'w', 'ne', 'nw', 'se', 'sw'];
const PROPRIEDADES = ['--esquerda', '--topo', '--largura', '--altura'];

// The least outer size: the farthest control's edge and the margin, in the client area; a control
// at the window's foot (`pe`) adds its own height and the room below it; then the frame and the
// title bar.
function tamanhoMinimo(janela, controlos, pe) {
  const area = janela.querySelector(':scope > .area-do-cliente');
  const cliente = area.getBoundingClientRect();
  let largura = 0;
  let altura = 0;
  for (const controlo of controlos) {
    const caixa = controlo.getBoundingClientRect();
    largura = Math.max(largura, caixa.right - cliente.left + MARGEM);
    altura = Math.max(altura, caixa.bottom - cliente.top + MARGEM);
  }
  for (const controlo of pe) {
    const caixa = controlo.getBoundingClientRect();
    largura = Math.max(largura, caixa.width + (cliente.right - caixa.right) + MARGEM);
    altura += caixa.height + (cliente.bottom - caixa.bottom);
  }
  return {
    largura: Math.ceil(largura + janela.offsetWidth - area.offsetWidth),
    altura: Math.ceil(altura + janela.offsetHeight - area.offsetHeight),
  };
}

function porTamanho(janela, largura, altura) {
  janela.style.setProperty('--largura', `${largura}px`);
  janela.style.setProperty('--altura', `${altura}px`);
}

// Back to the stored layout, as a window built anew from it: normal, in its stored place and size.
export function voltarAoArmazenado(janela) {
  for (const propriedade of PROPRIEDADES) janela.style.removeProperty(propriedade);
  janela.dispatchEvent(new CustomEvent('casas-estado-da-janela', { detail: 'normal' }));
}

// The window's menu, in its title bar (so that it shows while the window is minimised): the
// items the desktop's window menu has, "Fechar" where the bar has a close button.
const ITENS = [
  ['restaurar', 'Restaurar'], ['mover', 'Mover', 'Alt+F7'], ['tamanho', 'Tamanho', 'Alt+F8'],
  ['minimizar', 'Minimizar'], ['maximizar', 'Maximizar'], ['fechar', 'Fechar'],
];
function construirMenu(janela, barra) {
  const menu = document.createElement('div');
  menu.id = `${janela.id}-menu-itens`;
  menu.className = 'menu';
  menu.setAttribute('role', 'menu');
  menu.setAttribute('aria-label', barra.querySelector('h1, h2').textContent);
  menu.hidden = true;
  for (const [acao, nome, atalho] of ITENS) {
    if (acao === 'fechar' && !barra.querySelector('.fechar')) continue;
    const item = document.createElement('button');
    Object.assign(item, { type: 'button', id: `${janela.id}-menu-${acao}`, tabIndex: -1, textContent: nome });
    item.setAttribute('role', 'menuitem');
    item.dataset.acao = acao;
    if (atalho) {
      item.setAttribute('aria-keyshortcuts', atalho);
      const mostrado = document.createElement('span');
      Object.assign(mostrado, { className: 'atalho', textContent: atalho });
      mostrado.setAttribute('aria-hidden', 'true');
      item.append(mostrado);
    }
    menu.append(item);
  }
  barra.append(menu);
  return menu;
}

// `controlos` are the window's controls that must never be cut, `pe` those at its foot.
export function molduraDimensionavel(janela, { controlos, pe = [] }) {
  const barra = janela.querySelector(':scope > .barra-de-titulo');
  const minimizar = barra.querySelector('.minimizar');
  const maximizar = barra.querySelector('.maximizar');
  const estado = () => janela.dataset.janela ?? 'normal';
  let antesDeMinimizar = 'normal';
  let voltarPara = null;

  function nomear(botao, nome) {
    botao.setAttribute('aria-label', nome);
    botao.title = nome;
  }

  function mudar(novo) {
    const antes = estado();
    if (novo === antes) return;
    if (novo === 'minimizada') {
      antesDeMinimizar = antes;
      // The focus leaves what the window no longer shows for the button that brings it back.
      const ativo = document.activeElement;
      voltarPara = janela.contains(ativo) && !barra.contains(ativo) ? ativo : null;
    }
    if (novo === 'normal') delete janela.dataset.janela;
    else janela.dataset.janela = novo;
    nomear(minimizar, novo === 'minimizada' ? 'Restaurar' : 'Minimizar');
    nomear(maximizar, novo === 'maximizada' ? 'Restaurar' : 'Maximizar');
    if (novo === 'minimizada') {
      if (voltarPara) focar(minimizar);
    } else if (antes === 'minimizada') {
      const volta = voltarPara;
      voltarPara = null;
      if (barra.contains(document.activeElement)) devolverFoco(volta);
    }
  }

  janela.addEventListener('casas-estado-da-janela', (evento) => {
    antesDeMinimizar = 'normal';
    voltarPara = null;
    mudar(evento.detail);
  });
  minimizar.addEventListener('click', () => mudar(estado() === 'minimizada' ? antesDeMinimizar : 'minimizada'));
  maximizar.addEventListener('click', () => mudar(estado() === 'maximizada' ? 'normal' : 'maximizada'));
  barra.addEventListener('dblclick', (evento) => {
    if (evento.target.closest('button')) return;
    if (estado() === 'minimizada') mudar(antesDeMinimizar);
    else mudar(estado() === 'maximizada' ? 'normal' : 'maximizada');
  });

  // The edges and corners, each a strip over the frame the pointer takes.
  for (const lado of LADOS) {
    const alca = document.createElement('div');
    alca.className = 'alca';
    alca.dataset.lado = lado;
    alca.setAttribute('aria-hidden', 'true');
    janela.append(alca);
    alca.addEventListener('pointerdown', (evento) => {
      if (evento.button !== 0 || estado() !== 'normal' || !janelaLivre(janela)) return;
      const minimo = tamanhoMinimo(janela, controlos, pe);
      const [x0, y0, l0, a0] = [janela.offsetLeft, janela.offsetTop, janela.offsetWidth, janela.offsetHeight];
      arrastar(evento, alca, (dx, dy) => {
        let [x, y, l, a] = [x0, y0, l0, a0];
        if (lado.includes('e')) l = Math.max(minimo.largura, l0 + dx);
        if (lado.includes('s')) a = Math.max(minimo.altura, a0 + dy);
        // A left or top edge moves the window's corner with it, never past the page's corner.
        if (lado.includes('w')) {
          l = Math.min(x0 + l0, Math.max(minimo.largura, l0 - dx));
          x = x0 + l0 - l;
        }
        if (lado.includes('n')) {
          a = Math.min(y0 + a0, Math.max(minimo.altura, a0 - dy));
          y = y0 + a0 - a;
        }
        porJanela(janela, x, y);
        porTamanho(janela, l, a);
      });
    });
  }

  // Alt+F8: the arrow keys size the window from its bottom right corner; Alt+F7: they move it;
  // until Return or Esc.
  let porTeclas = null;
  const terminar = () => {
    porTeclas = null;
    delete janela.dataset.aDimensionar;
  };
  const aplicar = ({ modo, x, y, largura, altura }) => (modo === 'F8' ? porTamanho(janela, largura, altura) : porJanela(janela, x, y));
  const podeMudar = () => estado() === 'normal' && janelaLivre(janela);
  function comecarPorTeclas(modo) {
    if (!podeMudar()) return;
    const agora = { modo, x: janela.offsetLeft, y: janela.offsetTop, largura: janela.offsetWidth, altura: janela.offsetHeight };
    porTeclas = { ...agora, antes: agora, minimo: tamanhoMinimo(janela, controlos, pe) };
    janela.dataset.aDimensionar = modo === 'F8' ? 'tamanho' : 'lugar';
  }

  // The window's menu, below its button, each item there only where it can do something.
  const botaoDoMenu = barra.querySelector('.menu-da-janela');
  const itensDoMenu = construirMenu(janela, barra);
  const menu = criarMenu(itensDoMenu, botaoDoMenu, {
    restaurar: () => mudar(estado() === 'minimizada' ? antesDeMinimizar : 'normal'),
    mover: () => comecarPorTeclas('F7'),
    tamanho: () => comecarPorTeclas('F8'),
    minimizar: () => mudar('minimizada'),
    maximizar: () => mudar('maximizada'),
    fechar: () => barra.querySelector('.fechar').click(),
  });
  function abrirMenu() {
    const podem = {
      restaurar: estado() !== 'normal', mover: podeMudar(), tamanho: podeMudar(),
      minimizar: estado() !== 'minimizada', maximizar: estado() !== 'maximizada', fechar: true,
    };
    for (const item of itensDoMenu.querySelectorAll('[data-acao]')) item.disabled = !podem[item.dataset.acao];
    const caixa = botaoDoMenu.getBoundingClientRect();
    menu.abrir(caixa.left, caixa.bottom);
  }
  botaoDoMenu.addEventListener('click', abrirMenu);

  janela.addEventListener('keydown', (evento) => {
    // A window inside this one ("Busca") is a window of its own.
    if (evento.target.closest('.janela') !== janela) return;
    if (evento.altKey && !evento.ctrlKey && !evento.metaKey && ['F7', 'F8', '-'].includes(evento.key)) {
      evento.preventDefault();
      if (evento.key === '-') abrirMenu();
      else comecarPorTeclas(evento.key);
      return;
    }
    if (!porTeclas) return;
    const passos = { ArrowRight: [PASSO, 0], ArrowLeft: [-PASSO, 0], ArrowDown: [0, PASSO], ArrowUp: [0, -PASSO] };
    evento.preventDefault();
    evento.stopPropagation();
    if (evento.key in passos) {
      const [dx, dy] = passos[evento.key];
      if (porTeclas.modo === 'F8') {
        porTeclas.largura = Math.max(porTeclas.minimo.largura, porTeclas.largura + dx);
        porTeclas.altura = Math.max(porTeclas.minimo.altura, porTeclas.altura + dy);
      } else {
        porTeclas.x = Math.max(0, porTeclas.x + dx);
        porTeclas.y = Math.max(0, porTeclas.y + dy);
      }
      aplicar(porTeclas);
    } else if (evento.key === 'Escape') {
      aplicar({ ...porTeclas.antes, modo: porTeclas.modo });
      terminar();
    } else if (evento.key === 'Enter') terminar();
  }, true);
  janela.addEventListener('focusout', (evento) => {
    if (porTeclas && !janela.contains(evento.relatedTarget)) terminar();
  });
}
