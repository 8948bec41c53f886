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

// The live run, trial by trial in the module, ends on the figures casas-cli lab gives the same
// seed's run; however it is advanced, and whatever it draws meanwhile.
const corridas = [
  ['annealing on the program\'s schedule', { regra: 'repeticao', tipo: 'recozimento', semente: 3 }, 5],
  ['a descent on a generated instance', {
    instancia: 'gerada', casas: 4, noites: 6, artistas: 5, estilos: 3, sementeDaInstancia: 11, regra: 'vizinhas',
    esquema: 'alfa=0.5,iteracoes=30', tipo: 'descida', semente: 2,
  }, 3],
  ['restarts with both rules', { regra: 'ambas', esquema: 'iteracoes=25', tipo: 'reinicios', semente: 4 }, 5],
  ['slow annealing', { regra: 'repeticao', esquema: 'inicial=500,final=1,alfa=0.95,iteracoes=40', tipo: 'recozimento', semente: 1 }, 2],
];

for (const [nome, escolhas, sementes] of corridas) {
  test(`a live run ends where casas-cli lab's run of its seed ends: ${nome}`, () => {
    const { semente, esquema, tipo, ...resto } = escolhas;
    const opcoesDoCli = { ...resto, tipos: [tipo], sementes };
    if (esquema) opcoesDoCli.esquemas = [esquema];
    const cli = lab([...argumentos(opcoesDoCli), '--format', 'json']);
    assert.equal(cli.status, 0, cli.stderr);
    const linha = JSON.parse(cli.stdout).rows[0];
    const esperado = linha.runs[semente];
    for (const passo of [1, 7, 1e9]) {
      const corrida = new Casas.CorridaDoLaboratorio(escolhas);
      try {
        assert.equal(corrida.total(), linha.trials);
        assert.deepEqual(corrida.otimo(), { custo: linha.optimum.cost, exato: linha.optimum.exact });
        let desenhos = 0;
        while (!corrida.terminada()) {
          assert.ok(corrida.avancar(passo) > 0);
          if (desenhos++ < 5) assert.ok(corrida.marcas(640, 480, 12).textos.length > 10);
        }
        assert.equal(corrida.tentativas(), linha.trials);
        const r = corrida.resultado();
        assert.deepEqual([r.inicial, r.final, r.melhor, r.tentativaDoMelhor, r.pioresMantidas],
          [esperado.start, esperado.final, esperado.best, esperado.best_trial, esperado.worse_kept]);
        const marcas = corrida.marcas(640, 480, 12);
        assert.match(marcas.alternativa, new RegExp(`melhor custo ${esperado.best}\\b`));
        assert.ok(marcas.tracos.every((t) => t.pontos instanceof Float64Array && t.pontos.length >= 4));
      } finally {
        corrida.delete();
      }
    }
  });
}

test('a live run refuses what the companion refuses, and its own faults, by name', () => {
  for (const [escolhas, mensagem] of [
    [{ regra: 'nenhum' }, /unknown rule 'nenhum'/],
    [{ esquema: 'alfa=2' }, /Alfa must lie strictly between 0 and 1/],
    [{ semente: -1 }, /semente needs a whole number/],
    [{ semente: 'x' }, /semente needs a whole number/],
    [{ sementes: 3 }, /one seed/],
    [{ esquemas: ['alfa=0.5', 'alfa=0.9'] }, /one schedule and one kind/],
  ])
    assert.throws(() => new Casas.CorridaDoLaboratorio(escolhas), (e) => e instanceof Error && mensagem.test(e.message));
  const corrida = new Casas.CorridaDoLaboratorio({});
  assert.throws(() => corrida.avancar(-1), /advances 0 to/);
  assert.throws(() => corrida.marcas(640, 480, 40), /9 to 16 pixels/);
  corrida.delete();
});

test('a live run\'s memory does not grow with its trials', () => {
  const corrida = new Casas.CorridaDoLaboratorio({ esquema: 'inicial=1000,final=1,alfa=0.999,iteracoes=100', tipo: 'recozimento' });
  try {
    corrida.avancar(5000);
    corrida.marcas(1280, 720, 12);
    const antes = Casas.memoriaDoModulo();
    for (let i = 0; i < 50; i++) {
      corrida.avancar(10000);
      corrida.marcas(1280, 720, 12);
    }
    assert.ok(corrida.tentativas() > 400000);
    assert.equal(Casas.memoriaDoModulo(), antes);
  } finally {
    corrida.delete();
  }
});

test('the comparison comes with its picture, the same CSV as without', () => {
  const escolhas = { tipos: ['recozimento', 'descida'], sementes: 4 };
  const { csv, marcas } = Casas.compararLaboratorioComGrafico(escolhas, 800, 600, 12);
  assert.equal(csv, Casas.compararLaboratorio(escolhas));
  assert.ok(marcas.textos.some((t) => t.texto === 'recozimento') && marcas.textos.some((t) => t.texto === 'descida'));
  assert.match(marcas.alternativa, /^Comparação das corridas\./);
});
