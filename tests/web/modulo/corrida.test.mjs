// SPDX-License-Identifier: MIT
// A long random run of the page's clicks (scenario, search, close), read from the module, gives
// the very bytes casas-cli writes for it, and the results window's short views the same figures.
// The native casas-cli is the one CASAS_CLI_NATIVO names.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { acoesAleatorias, carregarCasas, casasCliNativo, vistasDoCli, vistasDoModulo } from '../../../tools/web/casas.mjs';

const { cli: casasCli, porQue } = casasCliNativo();
if (!casasCli) {
  console.log(`SKIP: ${porQue}`);
  process.exit(77);
}
const Casas = await carregarCasas();

// The views the page's results window takes for a run (abrirCenarioNaJanela, buscarNaJanela):
// each its total and its table's texts, as the window shows them.
function vistasDaJanela(acoes, estado) {
  const s = new Casas.Sessao(estado);
  try {
    const vistas = [];
    for (const acao of acoes) {
      if (acao === 'close') s.fecharCenario();
      else vistas.push(acao === 'scenario' ? s.abrirCenarioNaJanela() : s.buscarNaJanela());
    }
    return vistas;
  } finally {
    s.delete();
  }
}
// casas-cli's JSON view as the window shows it: the same texts the window's view must carry.
const comoNaJanela = (v) => [String(v.total), ...v.houses.map((c) => [c.casa, c.nome, c.diferentes, c.noites, c.objetivo].join('\t'))].join('\n');

for (const [semente, estado] of [[1, 0], [2, 12345], [3, 4294967295]]) {
  test(`400 random clicks from seed ${semente}, the random source at ${estado}`, () => {
    const acoes = acoesAleatorias(400, semente);
    for (const a of ['scenario', 'search', 'close']) assert.ok(acoes.includes(a), `the run has a ${a}`);
    const cli = vistasDoCli(casasCli, acoes, estado);
    assert.equal(vistasDoModulo(Casas, acoes, estado), cli);
    assert.ok(cli.includes('"stats"'));
    // The page's own windows take the same clicks in short: the same figures, view by view.
    const esperadas = JSON.parse(cli).map(comoNaJanela);
    assert.ok(new Set(esperadas).size > 1, 'a run whose views never change tells nothing');
    assert.deepEqual(vistasDaJanela(acoes, estado), esperadas);
  });
}
