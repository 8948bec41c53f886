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

test('the picture follows the open scenario\'s searches, with the search\'s own settings', () => sessao((s) => {
  s.abrirCenario();
  let g = vista(s.grafico());
  assert.equal(g.buscas, 0);
  assert.deepEqual(g.tentativas, []);
  s.buscar();
  s.buscar();
  g = vista(s.grafico());
  assert.equal(g.titulo, 'Recozimento simulado: 2 buscas do cenário 1');
  assert.deepEqual(g.definicoes, { tentativasPorNivel: 10, custoDeUmaDiferenca: 50, temperaturaInicial: 10000000,
    temperaturaFinal: 0.01, alfa: 0.0975 });
  assert.equal(g.totalDeTentativas, 180);
  assert.equal(g.tentativas.length, 180);
  assert.equal(g.niveis.length, 18, 'nine levels a search');
  assert.deepEqual(g.niveis.map((n) => n.fim - n.inicio), Array(18).fill(10));
  assert.equal(g.resumido, false);
  assert.equal(g.custoMudou, false);
  assert.equal(g.resumos.length, 2);
  // The chance of keeping one more mismatch at the first level: e^(-50 / 10^7).
  assert.ok(Math.abs(g.niveis[0].chanceMais1 - Math.exp(-50 / 1e7)) < 1e-15);
  assert.ok(g.niveis[8].chanceMais10 < 1e-100, 'the last level keeps nothing worse');
  for (const t of g.tentativas) {
    assert.equal(t.limiar, 1, 'no exchange changes the cost');
    assert.ok(t.sorteio >= 0 && t.sorteio < 1 && t.mantida);
    assert.equal(t.diferentes.length, 6);
  }
  assert.ok(g.eixoX.rotulos.length > 1);
  for (const r of g.eixoX.rotulos) assert.equal(r.x % g.eixoX.passo, 0);
  assert.match(g.descricao, /2 buscas do cenário 1/);
  s.fecharCenario();
  assert.equal(vista(s.grafico()).buscas, 0, 'a closed scenario leaves nothing to draw');
}));

test('past 50 searches each search is summed up', () => sessao((s) => {
  s.abrirCenario();
  for (let i = 0; i < 50; ++i) s.buscar();
  assert.equal(vista(s.grafico()).resumido, false);
  s.buscar();
  const g = vista(s.grafico());
  assert.equal(g.resumido, true);
  assert.deepEqual([g.tentativas.length, g.niveis.length, g.resumos.length], [0, 0, 51]);
  assert.equal(g.eixoX.titulo, 'busca');
  assert.ok(g.eixoX.rotulos.length < 51 && g.eixoX.rotulos[0].texto === '1');
  assert.deepEqual(g.resumos[50], { ...g.resumos[50], busca: 51, sorteadas: 90, mantidas: 90, parteMantida: 1 });
  assert.deepEqual(g.paineis.sorteios.series, ['parte mantida', 'abaixo do limiar de +50', 'abaixo do limiar de +500']);
}));

// Each search's what-if shares, counted again from its own trials and levels as the JSON gives
// them: the share of its draws below the threshold a +50 (or +500) exchange met at that level.
test('a summary counts the draws below each level\'s what-if thresholds', () => sessao((s) => {
  s.abrirCenario();
  for (let i = 0; i < 3; ++i) s.buscar();
  const g = vista(s.grafico());
  assert.equal(g.resumos.length, 3);
  for (const r of g.resumos) {
    const sorteios = g.tentativas.filter((t) => t.busca === r.busca && t.sorteio !== null);
    const nivel = (t) => g.niveis.find((n) => n.busca === t.busca && n.nivel === t.nivel);
    const parte = (chance) => sorteios.filter((t) => t.sorteio < nivel(t)[chance]).length / sorteios.length;
    assert.equal(sorteios.length, r.sorteadas);
    const [mais1, mais10] = [parte('chanceMais1'), parte('chanceMais10')];
    assert.ok(mais10 < mais1 && mais1 < 1, `the shares teach something: ${mais1}, ${mais10}`);
    assert.ok(Math.abs(r.parteAbaixoMais1 - mais1) < 1e-12, `search ${r.busca}: ${r.parteAbaixoMais1} against ${mais1}`);
    assert.ok(Math.abs(r.parteAbaixoMais10 - mais10) < 1e-12, `search ${r.busca}: ${r.parteAbaixoMais10} against ${mais10}`);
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
  assert.deepEqual([grafico.buscas, grafico.totalDeTentativas], [100000, 9000000]);
  assert.equal(grafico.resumos.at(-1).x1, 100000, 'the summaries still reach the last search');
  assert.ok(grafico.resumos.length <= 910, `${grafico.resumos.length} summaries for an axis 910 units wide`);
  s.fecharCenario();
  assert.ok(Casas.memoriaEmUso() - antes < 64 * 1024, `${Casas.memoriaEmUso() - antes} bytes kept after the scenario closed`);
}));
