// SPDX-License-Identifier: MIT
// The laboratory's pictures laid out in the module are the native build's, to the bit: for each
// experiment, the module's marks as JSON (every number to seventeen significant digits, which tell
// every double apart) equal, byte for byte, those a native build lays out for the same choices
// (marcas_do_laboratorio, which CASAS_MARCAS_NATIVAS names): the comparison's picture, and the
// live run's before its first trial, midway and at its end, at several sizes.
import { spawnSync } from 'node:child_process';
import { existsSync } from 'node:fs';
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { carregarCasas } from '../../../tools/web/casas.mjs';

const nativas = process.env.CASAS_MARCAS_NATIVAS;
if (!nativas || !existsSync(nativas)) {
  console.log(`SKIP: the native marcas_do_laboratorio is not built (CASAS_MARCAS_NATIVAS=${nativas ?? ''}): ` +
    'cmake --preset default && cmake --build --preset default');
  process.exit(77);
}
const Casas = await carregarCasas();

// The choices as the native program takes them: NOME=VALOR, a list's items one each.
function argumentos(escolhas) {
  return Object.entries(escolhas).flatMap(([nome, valor]) =>
    [valor].flat().map((v) => `${nome === 'esquemas' ? 'esquema' : nome === 'tipos' ? 'tipo' : nome}=${v}`));
}
function nativo(args) {
  const r = spawnSync(nativas, args, { encoding: 'utf8', maxBuffer: 1 << 28 });
  assert.equal(r.status, 0, r.stderr);
  return r.stdout.trimEnd();
}

const tamanhos = [[640, 480, 12], [360, 320, 9], [1200, 900, 16], [517, 611, 13]];

const comparacoes = [
  ['the defaults, every kind', { tipos: ['recozimento', 'descida', 'reinicios'], sementes: 4 }],
  ['a generated instance, neighbours, two schedules', {
    instancia: 'gerada', casas: 6, noites: 9, artistas: 6, estilos: 3, regra: 'vizinhas',
    esquemas: ['inicial=1000,final=1,alfa=0.5,iteracoes=300', 'inicial=20,final=1,alfa=0.9,iteracoes=105'],
    tipos: ['recozimento', 'descida'], sementes: 5,
  }],
  ['both rules (a lower bound), weights of its own', { regra: 'ambas', esquemas: ['padrao', 'estilo=70,penalidade=40'], sementes: 3 }],
];
for (const [nome, escolhas] of comparacoes)
  test(`the comparison's marks are the native build's: ${nome}`, () => {
    for (const [largura, altura, tamanho] of tamanhos) {
      const doModulo = Casas.marcasDaComparacaoJson(escolhas, largura, altura, tamanho);
      assert.ok(JSON.parse(doModulo).textos.length > 10);
      assert.equal(doModulo, nativo(['comparacao', largura, altura, tamanho, ...argumentos(escolhas)].map(String)),
        `${largura}x${altura}, texts ${tamanho}`);
    }
  });

const corridas = [
  ['annealing on the program\'s schedule', { regra: 'repeticao', tipo: 'recozimento', semente: 3 }],
  ['a descent on a generated instance', {
    instancia: 'gerada', casas: 4, noites: 6, artistas: 5, estilos: 3, sementeDaInstancia: 11, regra: 'vizinhas',
    esquema: 'alfa=0.5,iteracoes=30', tipo: 'descida', semente: 2,
  }],
  ['restarts with both rules', { regra: 'ambas', esquema: 'iteracoes=25', tipo: 'reinicios', semente: 4 }],
  ['a long slow annealing', { regra: 'ambas', esquema: 'inicial=1000,final=1,alfa=0.99,iteracoes=300', tipo: 'recozimento', semente: 1 }],
];
for (const [nome, escolhas] of corridas)
  test(`the live run's marks are the native build's: ${nome}`, () => {
    const corrida = new Casas.CorridaDoLaboratorio(escolhas);
    try {
      const total = corrida.total();
      for (const ate of [0, 1, Math.floor(total / 3), total]) {
        while (corrida.tentativas() < ate && corrida.avancar(ate - corrida.tentativas()) > 0);
        for (const [largura, altura, tamanho] of tamanhos)
          assert.equal(corrida.marcasJson(largura, altura, tamanho),
            nativo(['corrida', largura, altura, tamanho, ate, ...argumentos(escolhas)].map(String)),
            `trial ${ate}, ${largura}x${altura}, texts ${tamanho}`);
      }
    } finally {
      corrida.delete();
    }
  });
