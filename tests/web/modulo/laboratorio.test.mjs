// SPDX-License-Identifier: MIT
// The laboratory in the module gives the very CSV bytes `casas-cli lab --format csv` writes for
// the same choices, and refuses what the companion refuses, with the companion's message.
// The native casas-cli is the one CASAS_CLI_NATIVO names.
import { spawnSync } from 'node:child_process';
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { carregarCasas, casasCliNativo } from '../../../tools/web/casas.mjs';

const { cli: casasCli, porQue } = casasCliNativo();
if (!casasCli) {
  console.log(`SKIP: ${porQue}`);
  process.exit(77);
}
const Casas = await carregarCasas();

// The companion's options under the page's names.
const opcoes = {
  instancia: '--instance', casas: '--houses', noites: '--nights', artistas: '--artists', estilos: '--styles',
  sementeDaInstancia: '--instance-seed', regra: '--rule', esquemas: '--schedule', tipos: '--run', sementes: '--seeds',
};
function argumentos(escolhas) {
  const args = ['lab'];
  for (const [nome, valor] of Object.entries(escolhas))
    for (const v of [valor].flat()) args.push(opcoes[nome], String(v));
  return args;
}
function lab(args) {
  return spawnSync(casasCli, args, { encoding: 'utf8', maxBuffer: 1 << 30 });
}

const experimentos = [
  ['the defaults', {}],
  ['the built-in instance, no rule, two kinds', { regra: 'nenhuma', tipos: ['descida', 'recozimento'], sementes: 3 }],
  ['the built-in instance from another start, restarts', { sementeDaInstancia: 7, regra: 'repeticao', tipos: ['reinicios'], sementes: 4 }],
  ['a generated instance, neighbours, two schedules', {
    instancia: 'gerada', casas: 4, noites: 6, artistas: 5, estilos: 3, sementeDaInstancia: 11, regra: 'vizinhas',
    esquemas: ['alfa=0.5,iteracoes=30', 'inicial=500,final=1,alfa=0.9,iteracoes=20'], sementes: 5,
  }],
  ['sizes alone ask for a generated instance; both rules; every kind', {
    casas: 6, noites: 9, artistas: 6, estilos: 3, regra: 'ambas',
    esquemas: ['iteracoes=25'], tipos: ['recozimento', 'descida', 'reinicios'], sementes: 6,
  }],
  ['a schedule and a kind asked twice are one row each', { esquemas: ['padrao', 'padrao'], tipos: ['descida', 'descida'], sementes: 2 }],
];

for (const [nome, escolhas] of experimentos) {
  test(`the same CSV as casas-cli: ${nome}`, () => {
    const cli = lab([...argumentos(escolhas), '--format', 'csv']);
    assert.equal(cli.status, 0, cli.stderr);
    assert.ok(cli.stdout.split('\n').length > 2, 'the comparison has rows');
    assert.equal(Casas.compararLaboratorio(escolhas), cli.stdout);
  });
}

const recusados = [
  ['an unknown rule', { regra: 'nenhum' }],
  ['a bad schedule', { esquemas: ['alfa=2'] }],
  ['an unknown kind of run', { tipos: ['subida'] }],
  ['a size out of range', { casas: 0 }],
  ['a size that is no whole number', { noites: 2.5 }],
  ['no seeds', { sementes: 0 }],
  ['a comparison too large', { esquemas: ['iteracoes=1000000'], sementes: 100000 }],
];

for (const [nome, escolhas] of recusados) {
  test(`refused as casas-cli refuses it: ${nome}`, () => {
    const cli = lab(argumentos(escolhas));
    assert.equal(cli.status, 2, cli.stdout);
    const mensagem = cli.stderr.split('\n')[0].replace(/^casas-cli lab: /, '');
    assert.throws(() => Casas.compararLaboratorio(escolhas), (e) => e instanceof Error && e.message === mensagem);
  });
}

test('choices the companion has no option for are refused by name', () => {
  for (const escolhas of [{ formato: 'json' }, { threads: 4 }, { esquemas: 'padrao' }, 'regra=ambas'])
    assert.throws(() => Casas.compararLaboratorio(escolhas), (e) => e instanceof Error && /formato|threads|list|object/.test(e.message));
});
