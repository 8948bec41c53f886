// SPDX-License-Identifier: MIT
// The module's session as the page uses it: the windows' figures, click by click, its failures,
// and the picture's JSON.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { figura, tabela } from '../../support/figuras.mjs';
import { carregarCasas } from '../../../tools/web/casas.mjs';

const Casas = await carregarCasas();

function sessao(fazer, estado = 0, modulo = Casas) {
  const s = new modulo.Sessao(estado);
  try {
    return fazer(s);
  } finally {
    s.delete();
  }
}
const vista = (texto) => JSON.parse(texto);
const primeiro = figura('kTotalDoPrimeiroCenario');
const segundoSemBusca = figura('kTotalDoSegundoCenario');
const segundoAposBusca = figura('kTotalAposUmaBusca');
// The first scenario's table as the session's view gives it: a house's figures are numbers.
const primeiroCenario = tabela('kTabelaDoPrimeiroCenario').map(([casa, nome, diferentes, noites, objetivo]) =>
  ({ casa, nome, diferentes: Number(diferentes), noites: Number(noites), objetivo: Number(objetivo) }));

test(`the first scenario reads ${primeiro}, and a search keeps it`, () => sessao((s) => {
  const aberto = vista(s.abrirCenario());
  assert.deepEqual([aberto.step, aberto.action, aberto.scenario, aberto.search, aberto.total], [1, 'scenario', 1, 0, primeiro]);
  assert.equal(aberto.stats, null, 'no summary before a search');
  assert.deepEqual(aberto.houses, primeiroCenario);
  const busca = vista(s.buscar());
  assert.deepEqual([busca.step, busca.action, busca.search, busca.total], [2, 'search', 1, primeiro]);
  assert.deepEqual(busca.stats, { trials: 90, kept_equal: 90, kept_higher: 0, undone: 0, new_bests: 0, draws: figura('kSorteiosDaBusca') });
  assert.deepEqual(busca.houses, aberto.houses);
}));

test(`the second scenario reads ${segundoAposBusca} after a search in the first, ${segundoSemBusca} without`, () => {
  const segundo = (buscar) => sessao((s) => {
    s.abrirCenario();
    if (buscar) s.buscar();
    s.fecharCenario();
    return vista(s.abrirCenario());
  });
  assert.equal(segundo(true).total, segundoAposBusca);
  assert.equal(segundo(false).total, segundoSemBusca);
  assert.equal(segundo(false).scenario, 2);
});

test('a search with no scenario open fails with the program\'s message and changes nothing', () => sessao((s) => {
  assert.throws(() => s.buscar(), (e) => e instanceof Error && e.message === 'a search needs a scenario first');
  s.abrirCenario();
  s.fecharCenario();
  assert.throws(() => s.buscar(), /a search needs a scenario first/, 'closed is closed');
  const segundo = vista(s.abrirCenario());
  assert.deepEqual([segundo.step, segundo.scenario, segundo.total], [2, 2, segundoSemBusca], 'the failures were no steps and drew nothing');
}));

test('an injected failure throws its text once, and the next search runs as if it never happened', async () => {
  // The tests' own module, whose executor fails a search when told; the site's has no switch.
  const QueFalha = await carregarCasas(process.env.CASAS_JS_QUE_FALHA);
  assert.equal(Casas.falharNaProximaBusca, undefined);
  assert.equal(Casas.Sessao.prototype.falharNaProximaBusca, undefined);
  const semFalha = sessao((s) => { s.abrirCenario(); return s.buscar(); });
  const comFalha = sessao((s) => {
    s.abrirCenario();
    QueFalha.falharNaProximaBusca('Falha de teste');
    assert.throws(() => s.buscar(), (e) => e instanceof Error && e.message === 'Falha de teste');
    return s.buscar();
  }, 0, QueFalha);
  assert.equal(comFalha, semFalha);
});

// The picture's marks read back as the figures they stand for. `painel` finds a panel by the
// start of its title; a mark drawn inside a panel is clipped to its plot area.
function painel(g, inicio) {
  const p = g.paineis.find((q) => q.titulo.startsWith(inicio));
  assert.ok(p, `no panel "${inicio}…" among ${g.paineis.map((q) => q.titulo).join(' | ')}`);
  return p;
}
const dentro = (p, m) => m.recorte !== undefined && m.recorte.every((v, i) => v === p.area[i]);
// A mark's points as the values the panel's axes map onto its plot area (y grows upwards).
function valores(p, pontos) {
  const [x, y, largura, altura] = p.area;
  const v = [];
  for (let i = 0; i < pontos.length; i += 2)
    v.push({ x: p.x[0] + ((pontos[i] - x) / largura) * (p.x[1] - p.x[0]), y: p.y[1] - ((pontos[i + 1] - y) / altura) * (p.y[1] - p.y[0]) });
  return v;
}
// The marks inside panel `p` of the series its legend names `legenda`: the legend's sample beside
// that text gives the series' kind, colour and dash.
function serie(g, p, legenda) {
  const naAltura = (c) => c[1] + c[3] / 2;
  const rotulo = g.marcas.find((m) => m.tipo === 'texto' && m.texto === legenda && m.caixa[0] >= p.area[0] + p.area[2]
    && naAltura(m.caixa) > p.area[1] && naAltura(m.caixa) < p.area[1] + p.area[3]);
  assert.ok(rotulo, `no legend "${legenda}" beside "${p.titulo}"`);
  const amostra = g.marcas.find((m) => (m.tipo === 'linha' || m.tipo === 'pontos') && m.recorte === undefined
    && m.pontos[0] >= p.area[0] + p.area[2] && Math.abs(m.pontos[1] - naAltura(rotulo.caixa)) < 0.5);
  assert.ok(amostra, `no sample beside the legend "${legenda}"`);
  return g.marcas.filter((m) => m.tipo === amostra.tipo && dentro(p, m) && m.cor === amostra.cor && Boolean(m.tracejada) === Boolean(amostra.tracejada));
}
// The one line of a series, as values.
function linha(g, p, legenda) {
  const linhas = serie(g, p, legenda);
  assert.equal(linhas.length, 1, `"${legenda}" is one line`);
  return valores(p, linhas[0].pontos);
}
// A line's value at `x`, between the two points around it (a step's level holds between them).
function em(pontos, x) {
  const i = pontos.findIndex((q, k) => k > 0 && pontos[k - 1].x <= x && x <= q.x);
  assert.ok(i > 0, `the line reaches no ${x}`);
  const [a, b] = [pontos[i - 1], pontos[i]];
  return a.y + ((b.y - a.y) * (x - a.x)) / (b.x - a.x);
}
const textos = (g) => g.marcas.filter((m) => m.tipo === 'texto').map((m) => m.texto);
const legenda = (g, p) => g.marcas.filter((m) => m.tipo === 'texto' && m.caixa[0] >= p.area[0] + p.area[2]
  && m.caixa[1] > p.area[1] - 1 && m.caixa[1] < p.area[1] + p.area[3]).map((m) => m.texto);

// The results window's search: 10 trials a level, from 10^7 down by 0.0975 while above 0.01.
const temperaturas = [];
for (let t = 1e7; t > 0.01; t *= 0.0975) temperaturas.push(t);

test('the picture follows the open scenario\'s searches, with the search\'s own settings', () => sessao((s) => {
  s.abrirCenario();
  let g = vista(s.grafico());
  assert.deepEqual([g.cenario, g.buscas, g.paineis], [1, 0, []], 'nothing to lay out before a search');
  assert.deepEqual(g.marcas.filter((m) => m.tipo !== 'texto' && m.tipo !== 'retangulo'), []);
  s.buscar();
  s.buscar();
  g = vista(s.grafico());
  assert.deepEqual([g.cenario, g.buscas, g.largura, g.altura], [1, 2, 1280, 960]);
  assert.equal(g.titulo, 'Recozimento simulado: 2 buscas do cenário 1');
  assert.ok(g.descricao.startsWith(`${g.titulo}. `) && g.descricao.includes('180 tentativas'), g.descricao);
  for (const p of g.paineis) assert.deepEqual(p.x, [0, 180], `${p.titulo}: every trial of both searches`);
  // Each level a step of 10 trials at its temperature, nine levels a search; the chance of
  // keeping an exchange 50 or 500 dearer follows it: e^(-50 / T), e^(-500 / T).
  const niveis = [...temperaturas, ...temperaturas];
  assert.equal(niveis.length, 18);
  const temperatura = painel(g, 'Temperatura');
  const chance = painel(g, 'Chance');
  const t = linha(g, temperatura, 'T, em unidades de custo');
  const [mais50, mais500] = [linha(g, chance, '+50: e^(−50/T)'), linha(g, chance, '+500: e^(−500/T)')];
  for (const [i, T] of niveis.entries()) {
    const x = 10 * i + 5;
    assert.ok(Math.abs(em(t, x) - Math.log10(T)) < 0.01, `level ${i + 1}: log10 T ${em(t, x)} against ${Math.log10(T)}`);
    assert.ok(Math.abs(em(mais50, x) - Math.exp(-50 / T)) < 1e-3, `level ${i + 1}: +50 keeps ${em(mais50, x)}`);
    assert.ok(Math.abs(em(mais500, x) - Math.exp(-500 / T)) < 1e-3, `level ${i + 1}: +500 keeps ${em(mais500, x)}`);
  }
  // No exchange changes the cost: the real threshold is 1 throughout and every draw is kept.
  const sorteio = painel(g, 'Sorteio');
  assert.ok(linha(g, sorteio, 'limiar real').every((q) => Math.abs(q.y - 1) < 1e-3));
  const [mantidas] = serie(g, sorteio, 'sorteio, mantida');
  const sorteios = valores(sorteio, mantidas.pontos);
  assert.equal(sorteios.length, 180);
  assert.ok(sorteios.every((q) => q.y >= 0 && q.y < 1 && q.x > 0 && q.x < 180));
  assert.equal(serie(g, sorteio, 'sorteio, desfeita')[0].pontos.length, 0);
  s.fecharCenario();
  g = vista(s.grafico());
  assert.deepEqual([g.buscas, g.paineis], [0, []], 'a closed scenario leaves nothing to draw');
}));

// Up to 50 searches the picture can show every trial (where it is wide enough); past 50 each
// search is summed up at any width, and the axis counts searches.
test('past 50 searches each search is summed up, and the axis says so', () => sessao((s) => {
  s.abrirCenario();
  for (let i = 0; i < 50; ++i) s.buscar();
  let g = vista(s.graficoNoTamanho(10000, 2000));
  assert.deepEqual(painel(g, 'Sorteio').x, [0, 4500]);
  assert.ok(textos(g).some((t) => t.startsWith('tentativa, contada ao longo do cenário')));
  assert.ok(!g.descricao.includes('resumida'), g.descricao);
  assert.equal(serie(g, painel(g, 'Sorteio'), 'sorteio, mantida')[0].pontos.length, 2 * 4500);
  s.buscar();
  for (const texto of [s.grafico(), s.graficoNoTamanho(10000, 2000)]) {
    g = vista(texto);
    assert.match(g.descricao, /Com mais de 50 buscas, cada uma é resumida, e o eixo conta buscas\./);
    assert.ok(textos(g).some((t) => t.startsWith('busca, contada ao longo do cenário (cada uma resumida')));
    const sorteio = painel(g, 'Por busca');
    for (const p of g.paineis.slice(0, 4)) assert.deepEqual(p.x, [0, 51], p.titulo);
    assert.deepEqual(legenda(g, sorteio), ['parte dos sorteios mantidos', 'abaixo do limiar de +50', 'abaixo do limiar de +500']);
    assert.deepEqual(g.marcas.filter((m) => m.tipo === 'pontos' && m.recorte), [], 'no draw of a trial shows');
    // Every draw of every search kept, the last one's too.
    const mantida = linha(g, sorteio, 'parte dos sorteios mantidos');
    assert.deepEqual([mantida[0].x, mantida.at(-1).x], [0, 51]);
    assert.ok(mantida.every((q) => Math.abs(q.y - 1) < 1e-3));
    const rotulos = textos(g).filter((t) => /^busca \d+$/.test(t));
    assert.ok(rotulos[0] === 'busca 1' && rotulos.length > 1 && rotulos.length <= 51, rotulos.join());
  }
}));

// The summary's what-if shares, counted again from the picture of the same 50 searches drawn
// trial by trial: the share of each search's draws below the threshold a +50 (or +500)
// exchange met at that draw's level.
test('a summary counts the draws below each level\'s what-if thresholds', () => sessao((s) => {
  s.abrirCenario();
  for (let i = 0; i < 50; ++i) s.buscar();
  const cada = vista(s.graficoNoTamanho(10000, 2000));
  s.buscar();
  const resumo = vista(s.graficoNoTamanho(10000, 2000));
  const sorteio = painel(cada, 'Sorteio');
  const [mantidas] = serie(cada, sorteio, 'sorteio, mantida');
  // In pixels, where the JSON's hundredths make a draw beside the threshold one that could lie
  // either side: such draws widen the share's bounds.
  const pixel = (pontos) => { const v = []; for (let i = 0; i < pontos.length; i += 2) v.push({ x: pontos[i], y: pontos[i + 1] }); return v; };
  const draws = pixel(mantidas.pontos);
  const porBusca = valores(sorteio, mantidas.pontos).map((q) => Math.floor(q.x / 90));
  const partes = painel(resumo, 'Por busca');
  for (const [acima, abaixo] of [['se custasse +50', 'abaixo do limiar de +50'], ['se custasse +500', 'abaixo do limiar de +500']]) {
    const [limiar] = serie(cada, sorteio, acima);
    const limiarEmPixels = pixel(limiar.pontos);
    const parte = linha(resumo, partes, abaixo);
    for (let busca = 0; busca < 50; ++busca) {
      let [certas, duvidosas, todas] = [0, 0, 0];
      for (const [i, d] of draws.entries()) {
        if (porBusca[i] !== busca) continue;
        ++todas;
        const y = em(limiarEmPixels, d.x);
        if (d.y > y + 0.02) ++certas; // lower on the page: a smaller draw
        else if (d.y >= y - 0.02) ++duvidosas;
      }
      assert.equal(todas, 90, `search ${busca + 1} drew 90 times`);
      const lida = em(parte, busca + 0.5);
      assert.ok(lida > certas / 90 - 1e-3 && lida < (certas + duvidosas) / 90 + 1e-3,
        `search ${busca + 1}: "${abaixo}" reads ${lida}, the draws give ${certas}/90 (and ${duvidosas} beside it)`);
    }
  }
  const [mais50, mais500] = ['abaixo do limiar de +50', 'abaixo do limiar de +500'].map((t) => linha(resumo, partes, t));
  for (let busca = 0; busca < 51; ++busca) {
    const [a, b] = [em(mais50, busca + 0.5), em(mais500, busca + 0.5)];
    assert.ok(b < a && a < 1, `search ${busca + 1}: the shares teach something: ${a}, ${b}`);
  }
}));

// A long run in the page keeps the module's memory bounded: the store holds the last searches'
// trials and a bounded summary of the rest, so 100,000 searches fit in a few megabytes (the
// WebAssembly memory, which never shrinks, stays far under 100 MB), the picture's JSON stays
// small, and closing the scenario gives back all it took.
test('100,000 searches keep the module\'s memory bounded, and closing the scenario gives it back', () => sessao((s) => {
  const MB = 1024 * 1024;
  const antes = Casas.memoriaEmUso();
  s.abrirCenario();
  for (let i = 0; i < 100000; ++i) s.buscar();
  const g = s.grafico();
  const emUso = Casas.memoriaEmUso();
  assert.ok(emUso - antes < 16 * MB, `${emUso - antes} bytes held after 100,000 searches`);
  assert.ok(Casas.HEAP8.length < 100 * MB, `the module's memory grew to ${Casas.HEAP8.length} bytes`);
  assert.ok(g.length < 4 * MB, `the picture's JSON is ${g.length} bytes`);
  const grafico = vista(g);
  assert.equal(grafico.buscas, 100000);
  assert.match(grafico.descricao, /100000 buscas\), 9000000 tentativas/);
  // The summaries still reach the last search, in no more points than the plot has pixels.
  const partes = painel(grafico, 'Por busca');
  assert.deepEqual(partes.x, [0, 100000]);
  for (const serieDaParte of ['abaixo do limiar de +50', 'abaixo do limiar de +500']) {
    const pontos = linha(grafico, partes, serieDaParte);
    assert.ok(Math.abs(pontos.at(-1).x - 100000) < 1, `"${serieDaParte}" ends at ${pontos.at(-1).x}`);
    assert.ok(pontos.length <= 4 * partes.area[2], `"${serieDaParte}": ${pontos.length} points across ${partes.area[2]} pixels`);
  }
  s.fecharCenario();
  assert.ok(Casas.memoriaEmUso() - antes < 64 * 1024, `${Casas.memoriaEmUso() - antes} bytes kept after the scenario closed`);
}));
