// SPDX-License-Identifier: MIT
// Paints the picture of the searches as SVG from the marks the session's grafico() laid out:
// the same layout the windows paint, its panels, ticks, series, legends and words all decided
// there. This file only places each mark, with attributes (no style sheet), so the SVG saved
// from the page stands alone. A text shortened to fit carries its whole text as its <title>.

const NS = 'http://www.w3.org/2000/svg';
// The font the layout measured its text in, first; wider stand-ins after it.
const FONTE = 'DejaVu Sans, Verdana, sans-serif';

function elemento(nome, atributos = {}) {
  const e = document.createElementNS(NS, nome);
  for (const [chave, valor] of Object.entries(atributos)) e.setAttribute(chave, String(valor));
  return e;
}

const pares = (pontos) => {
  let texto = '';
  for (let i = 0; i < pontos.length; i += 2) texto += `${i === 0 ? '' : ' '}${pontos[i]},${pontos[i + 1]}`;
  return texto;
};

// The plot areas lines and marks are kept inside, one clip path each, shared by every mark in it.
function recortes(svg) {
  const defs = elemento('defs');
  svg.append(defs);
  const ids = new Map();
  return (caixa) => {
    if (!caixa) return {};
    const chave = caixa.join(',');
    if (!ids.has(chave)) {
      const id = `recorte-${ids.size}`;
      const clip = elemento('clipPath', { id });
      clip.append(elemento('rect', { x: caixa[0], y: caixa[1], width: caixa[2], height: caixa[3] }));
      defs.append(clip);
      ids.set(chave, id);
    }
    return { 'clip-path': `url(#${ids.get(chave)})` };
  };
}

function linha(m, recorte) {
  return elemento('polyline', {
    points: pares(m.pontos), fill: 'none', stroke: m.cor, 'stroke-width': m.espessura,
    ...(m.tracejada ? { 'stroke-dasharray': `${4 * m.espessura} ${2 * m.espessura}` } : {}), ...recorte(m.recorte),
  });
}

function retangulo(m) {
  const [x, y, width, height] = m.caixa;
  return elemento('rect', { x, y, width, height, fill: m.preenchimento ?? 'none', ...(m.borda ? { stroke: m.borda } : {}) });
}

const ANCORAS = { inicio: 'start', meio: 'middle', fim: 'end' };

function texto(m) {
  const [x, y, largura, altura] = m.caixa;
  const cx = x + largura / 2, cy = y + altura / 2;
  const ancora = m.vertical ? 'middle' : ANCORAS[m.ancora];
  const px = m.vertical ? cx : m.ancora === 'inicio' ? x : m.ancora === 'fim' ? x + largura : cx;
  const t = elemento('text', {
    x: px.toFixed(2), y: cy.toFixed(2), fill: m.cor, 'font-size': m.tamanho, 'text-anchor': ancora,
    'dominant-baseline': 'central', ...(m.negrito ? { 'font-weight': 'bold' } : {}),
    ...(m.vertical ? { transform: `rotate(-90 ${cx.toFixed(2)} ${cy.toFixed(2)})` } : {}),
  });
  t.textContent = m.texto;
  if (m.inteiro) {
    const inteiro = elemento('title');
    inteiro.textContent = m.inteiro;
    t.append(inteiro);
  }
  return t;
}

function forma(m, x, y) {
  const r = m.tamanho / 2;
  const borda = { fill: m.cor, stroke: '#000000', 'stroke-opacity': 0.4 };
  return m.forma === 'circulo'
    ? elemento('circle', { cx: x, cy: y, r, ...borda })
    : elemento('path', { d: `M${x},${y - r}L${x + r},${y + r}L${x - r},${y + r}Z`, ...borda });
}

function pontos(m, recorte) {
  const g = elemento('g', recorte(m.recorte));
  for (let i = 0; i < m.pontos.length; i += 2) g.append(forma(m, m.pontos[i], m.pontos[i + 1]));
  return g;
}

const PINTORES = { linha, retangulo, texto, pontos };

// Each mark's node, by what it draws: a picture drawn again after a search keeps every node whose
// mark did not change, and makes only the new ones, so that a search costs what changed.
const NOS = Symbol('nos');

function cabecalho(svg, grafico) {
  for (const [nome, texto] of [['title', grafico.titulo], ['desc', grafico.descricao]]) {
    let e = svg.querySelector(`:scope > ${nome}`);
    if (!e) svg.append((e = elemento(nome)));
    if (e.textContent !== texto) e.textContent = texto;
  }
}

// The picture as SVG; `anterior`, the one drawn before, is drawn anew in place where it has the
// same size.
export function desenharBusca(grafico, anterior = null) {
  const { largura, altura } = grafico;
  const mesmo = anterior?.[NOS] && Number(anterior.getAttribute('width')) === largura && Number(anterior.getAttribute('height')) === altura;
  const svg = mesmo ? anterior : elemento('svg', {
    xmlns: NS, width: largura, height: altura, viewBox: `0 0 ${largura} ${altura}`,
    role: 'img', 'font-family': FONTE,
  });
  svg.setAttribute('aria-label', grafico.titulo);
  cabecalho(svg, grafico);
  if (!mesmo) svg.recorte = recortes(svg);
  const velhos = mesmo ? svg[NOS] : new Map();
  const novos = new Map();
  const nos = [];
  for (const marca of grafico.marcas) {
    const chave = JSON.stringify(marca);
    const no = velhos.get(chave)?.pop() ?? PINTORES[marca.tipo](marca, svg.recorte);
    if (!novos.has(chave)) novos.set(chave, []);
    novos.get(chave).push(no);
    nos.push(no);
  }
  // In order after the clip paths, moving only what moved; what is left over goes.
  let atual = svg.querySelector(':scope > defs').nextSibling;
  for (const no of nos) {
    if (no === atual) atual = atual.nextSibling;
    else svg.insertBefore(no, atual);
  }
  while (atual) {
    const proximo = atual.nextSibling;
    atual.remove();
    atual = proximo;
  }
  svg[NOS] = novos;
  return svg;
}
