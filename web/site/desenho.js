// SPDX-License-Identifier: MIT
// Draws the picture of the searches as SVG from what the session's grafico() computed: the
// series, the per-search summaries, the texts and which x labels stand all come from there.
// This file only places them: values onto pixels, one panel under the other, with attributes
// (no style sheet), so the SVG saved from the page stands alone.

const NS = 'http://www.w3.org/2000/svg';
const LARGURA = 1200;
const ESQUERDA = 90;         // room for the y axes' texts
const EIXO = 910;            // the trial axis's width, which the labels that stand were chosen for
const ALTURA_DO_PAINEL = 140;
const COR = { mais1: '#0072b2', mais10: '#d55e00', linha: '#222222', grade: '#dddddd', texto: '#222222' };
const FONTE = 'Liberation Sans, DejaVu Sans, Arial, sans-serif';
// The houses' scale, light to dark, so a colour-blind reader still reads more against fewer.
const ESCALA = ['#fde725', '#b5de2b', '#6ece58', '#35b779', '#1f9e89', '#26828e', '#31688e', '#3e4989', '#482878', '#440154'];

function no(nome, atributos = {}, filhos = []) {
  const elemento = document.createElementNS(NS, nome);
  for (const [chave, valor] of Object.entries(atributos)) elemento.setAttribute(chave, String(valor));
  for (const filho of filhos) elemento.append(filho);
  return elemento;
}

function texto(x, y, conteudo, atributos = {}) {
  const t = no('text', { x, y, fill: COR.texto, 'font-size': 12, ...atributos });
  t.textContent = conteudo;
  return t;
}

// A step line through [x0, x1) segments, each at its own y: one path.
function degraus(segmentos, mx, my, atributos) {
  let d = '';
  for (const [i, s] of segmentos.entries()) {
    const y = my(s.y).toFixed(2);
    d += `${i === 0 ? 'M' : 'L'}${mx(s.x0).toFixed(2)},${y}L${mx(s.x1).toFixed(2)},${y}`;
  }
  return no('path', { d, fill: 'none', 'stroke-width': 2, ...atributos });
}

function legenda(x, y, itens) {
  return no('g', {}, itens.flatMap((item, i) => [item.marca(x + 10, y + i * 20), texto(x + 26, y + i * 20 + 4, item.texto)]));
}

const traco = (cor, tracejado) => (x, y) =>
  no('line', { x1: x - 9, y1: y, x2: x + 9, y2: y, stroke: cor, 'stroke-width': 2, ...(tracejado ? { 'stroke-dasharray': '6 3' } : {}) });
const circulo = (cor) => (x, y) => no('circle', { cx: x, cy: y, r: 3.5, fill: cor });
const triangulo = (cor) => (x, y) => no('path', { d: `M${x},${y - 4.5}L${x + 4.5},${y + 3.5}L${x - 4.5},${y + 3.5}Z`, fill: cor });

// One panel: its frame, its title, its y axis (ticks given as [value, text]), its x ticks, and
// the separators between searches.
function painel(g, topo, titulo, eixoY, marcasY, my, grafico, mx, grade = true) {
  g.append(texto(ESQUERDA + EIXO / 2, topo - 10, titulo, { 'text-anchor': 'middle', 'font-size': 14, 'font-weight': 'bold' }));
  for (const [valor, rotulo] of marcasY) {
    const y = my(valor);
    if (grade) g.append(no('line', { x1: ESQUERDA, x2: ESQUERDA + EIXO, y1: y, y2: y, stroke: COR.grade }));
    g.append(texto(ESQUERDA - 6, y + 4, rotulo, { 'text-anchor': 'end' }));
  }
  for (const r of grafico.eixoX.rotulos) {
    const x = mx(r.x);
    if (grade) g.append(no('line', { x1: x, x2: x, y1: topo, y2: topo + ALTURA_DO_PAINEL, stroke: COR.grade }));
    g.append(texto(x, topo + ALTURA_DO_PAINEL + 16, r.texto, { 'text-anchor': 'middle' }));
  }
  if (!grafico.resumido)
    for (const b of grafico.resumos.slice(1)) {
      const x = mx(b.inicio);
      g.append(no('line', { x1: x, x2: x, y1: topo, y2: topo + ALTURA_DO_PAINEL, stroke: '#555555', 'stroke-dasharray': '4 3' }));
    }
  g.append(no('rect', { x: ESQUERDA, y: topo, width: EIXO, height: ALTURA_DO_PAINEL, fill: 'none', stroke: '#888888' }));
  g.append(texto(24, topo + ALTURA_DO_PAINEL / 2, eixoY, { 'text-anchor': 'middle', transform: `rotate(-90 24 ${topo + ALTURA_DO_PAINEL / 2})` }));
}

function escalaLinear(topo, minimo, maximo) {
  return (v) => topo + ALTURA_DO_PAINEL - ((v - minimo) / (maximo - minimo)) * ALTURA_DO_PAINEL;
}

const QUARTOS = [0, 0.25, 0.5, 0.75, 1].map((v) => [v, v.toFixed(2)]);

// Each panel's series as segments [x0, x1) at a value: per level while every trial is drawn,
// per half search (start, end) once each search is summed up; a summary standing for several
// searches of a very long run spans them all, x0 to x1.
function porNivel(grafico, campo) {
  return grafico.niveis.map((n) => ({ x0: n.inicio, x1: n.fim, y: n[campo] }));
}
function porBusca(grafico, inicio, fim) {
  return grafico.resumos.flatMap((b) => {
    const meio = (b.x0 + b.x1) / 2;
    return [{ x0: b.x0, x1: meio, y: b[inicio] }, { x0: meio, x1: b.x1, y: b[fim] }];
  });
}

function painelDaChance(g, topo, grafico, mx) {
  const p = grafico.paineis.chance;
  const my = escalaLinear(topo, 0, 1);
  painel(g, topo, p.titulo, p.eixoY, QUARTOS, my, grafico, mx);
  const [s1, s10] = grafico.resumido
    ? [porBusca(grafico, 'chanceMais1NoInicio', 'chanceMais1NoFim'), porBusca(grafico, 'chanceMais10NoInicio', 'chanceMais10NoFim')]
    : [porNivel(grafico, 'chanceMais1'), porNivel(grafico, 'chanceMais10')];
  g.append(degraus(s1, mx, my, { stroke: COR.mais1 }));
  g.append(degraus(s10, mx, my, { stroke: COR.mais10, 'stroke-dasharray': '6 3' }));
  g.append(legenda(ESQUERDA + EIXO + 20, topo + 10, [
    { marca: traco(COR.mais1, false), texto: p.series[0] },
    { marca: traco(COR.mais10, true), texto: p.series[1] },
  ]));
}

function painelDaTemperatura(g, topo, grafico, mx) {
  const p = grafico.paineis.temperatura;
  const segmentos = grafico.resumido
    ? porBusca(grafico, 'maiorTemperatura', 'menorTemperatura')
    : porNivel(grafico, 'temperatura');
  // The axis's decades and labels as the windows lay them out.
  const escala = escalaLinear(topo, p.de, p.ate);
  const my = (t) => escala(Math.log10(t));
  const marcas = p.marcas.map((m) => [10 ** m.expoente, m.texto]);
  painel(g, topo, p.titulo, p.eixoY, marcas, my, grafico, mx);
  g.append(degraus(segmentos, mx, my, { stroke: COR.linha }));
  g.append(legenda(ESQUERDA + EIXO + 20, topo + 10, [{ marca: traco(COR.linha, false), texto: 'T' }]));
}

function painelDosSorteios(g, topo, grafico, mx) {
  const p = grafico.paineis.sorteios;
  const my = escalaLinear(topo, 0, 1);
  painel(g, topo, p.titulo, p.eixoY, QUARTOS, my, grafico, mx);
  if (grafico.resumido) {
    // The share kept, and the shares of draws below what a costlier exchange would have met.
    const linhas = [['parteMantida', COR.linha, false], ['parteAbaixoMais1', COR.mais1, false], ['parteAbaixoMais10', COR.mais10, true]];
    for (const [campo, cor, tracejada] of linhas) {
      const pontos = grafico.resumos.map((b) => ({ x: (b.x0 + b.x1) / 2, y: b[campo] })).filter((q) => q.y !== null);
      g.append(no('polyline', { points: pontos.map((q) => `${mx(q.x).toFixed(2)},${my(q.y).toFixed(2)}`).join(' '), fill: 'none', stroke: cor, 'stroke-width': 1.5, ...(tracejada ? { 'stroke-dasharray': '6 3' } : {}) }));
    }
    g.append(legenda(ESQUERDA + EIXO + 20, topo + 10, linhas.map(([, cor, tracejada], i) => ({ marca: traco(cor, tracejada), texto: p.series[i] }))));
    return;
  }
  const limiar = grafico.tentativas.map((t, i) => ({ x0: i, x1: i + 1, y: t.limiar })).filter((s) => s.y !== null);
  g.append(degraus(limiar, mx, my, { stroke: COR.linha, 'stroke-width': 1 }));
  const marcas = no('g');
  for (const [i, t] of grafico.tentativas.entries()) {
    if (t.sorteio === null) continue;
    marcas.append((t.mantida ? circulo(COR.mais1) : triangulo(COR.mais10))(mx(i + 0.5), my(t.sorteio)));
  }
  g.append(marcas);
  g.append(legenda(ESQUERDA + EIXO + 20, topo + 10, [
    { marca: traco(COR.linha, false), texto: p.series[0] },
    { marca: circulo(COR.mais1), texto: p.series[1] },
    { marca: triangulo(COR.mais10), texto: p.series[2] },
  ]));
}

function corDe(diferentes, noites) {
  const passo = Math.round(((noites - diferentes) / Math.max(noites, 1)) * (ESCALA.length - 1));
  return ESCALA[Math.min(Math.max(passo, 0), ESCALA.length - 1)];
}

function painelDasCasas(g, topo, grafico, mx) {
  const p = grafico.paineis.casas;
  const casas = grafico.casas;
  const alturaDaCasa = ALTURA_DO_PAINEL / Math.max(casas, 1);
  const colunas = grafico.resumido
    ? grafico.resumos.map((b) => ({ x0: b.x0, x1: b.x1, d: b.diferentesAoFim }))
    : grafico.tentativas.map((t, i) => ({ x0: i, x1: i + 1, d: t.diferentes }));
  const marcasY = [];
  const faixas = no('g');
  g.append(faixas);
  for (let h = 0; h < casas; ++h) {
    const y = topo + h * alturaDaCasa;
    marcasY.push([h, `Casa ${h}`]);
    // One rectangle per run of equal values in a house's row: the cost follows the changes.
    for (let i = 0; i < colunas.length; ) {
      const valor = colunas[i].d[h];
      let fim = i + 1;
      while (fim < colunas.length && colunas[fim].d[h] === valor) ++fim;
      faixas.append(no('rect', { x: mx(colunas[i].x0).toFixed(2), y: y.toFixed(2), width: (mx(colunas[fim - 1].x1) - mx(colunas[i].x0)).toFixed(2), height: alturaDaCasa.toFixed(2), fill: corDe(valor, grafico.noites) }));
      i = fim;
    }
  }
  painel(g, topo, p.titulo, p.eixoY, marcasY, (h) => topo + (h + 0.5) * alturaDaCasa, grafico, mx, false);
  const x = ESQUERDA + EIXO + 20;
  const degrau = Math.min(12, 130 / (grafico.noites + 1));
  g.append(texto(x, topo, 'noites diferentes'));
  for (let n = grafico.noites; n >= 0; --n) {
    const y = topo + 10 + (grafico.noites - n) * degrau;
    g.append(no('rect', { x, y, width: 14, height: degrau, fill: corDe(n, grafico.noites) }));
    if (n % Math.ceil((grafico.noites + 1) / 7) === 0 || n === grafico.noites) g.append(texto(x + 20, y + degrau - 2, String(n)));
  }
}

export function desenharBusca(grafico) {
  const topoDosPaineis = 70;
  const passoDosPaineis = ALTURA_DO_PAINEL + 70;
  const altura = topoDosPaineis + 4 * passoDosPaineis;
  const svg = no('svg', {
    xmlns: NS, width: LARGURA, height: altura, viewBox: `0 0 ${LARGURA} ${altura}`,
    role: 'img', 'aria-label': grafico.titulo, 'font-family': FONTE,
  });
  svg.append(no('title', {}, [grafico.titulo]), no('desc', {}, [grafico.descricao]));
  svg.append(no('rect', { width: LARGURA, height: altura, fill: '#ffffff' }));
  svg.append(texto(LARGURA / 2, 24, grafico.titulo, { 'text-anchor': 'middle', 'font-size': 16, 'font-weight': 'bold' }));
  const fimDoEixo = grafico.resumido ? grafico.buscas : grafico.totalDeTentativas;
  const mx = (x) => ESQUERDA + (x / Math.max(fimDoEixo, 1)) * EIXO;
  const g = no('g');
  svg.append(g);
  if (grafico.buscas > 0) {
    const paineis = [painelDaChance, painelDaTemperatura, painelDosSorteios, painelDasCasas];
    paineis.forEach((desenhar, i) => desenhar(g, topoDosPaineis + i * passoDosPaineis, grafico, mx));
    g.append(texto(ESQUERDA + EIXO / 2, altura - 12, grafico.eixoX.titulo, { 'text-anchor': 'middle' }));
  }
  return svg;
}
