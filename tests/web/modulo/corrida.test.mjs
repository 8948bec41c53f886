// SPDX-License-Identifier: MIT
// A long random run of the page's clicks (scenario, search, close), read from the module, gives
// the very bytes casas-cli writes for it. Usage: node corrida.test.mjs NATIVE-CASAS-CLI
import { existsSync } from 'node:fs';
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { acoesAleatorias, carregarCasas, vistasDoCli, vistasDoModulo } from './casas.mjs';

const casasCli = process.argv[2];
if (!casasCli || !existsSync(casasCli)) {
  console.log(`SKIP: ${casasCli} is not built (cmake --preset default && cmake --build --preset default)`);
  process.exit(77);
}
const Casas = await carregarCasas();

for (const [semente, estado] of [[1, 0], [2, 12345], [3, 4294967295]]) {
  test(`400 random clicks from seed ${semente}, the random source at ${estado}`, () => {
    const acoes = acoesAleatorias(400, semente);
    for (const a of ['scenario', 'search', 'close']) assert.ok(acoes.includes(a), `the run has a ${a}`);
    const cli = vistasDoCli(casasCli, acoes, estado);
    assert.equal(vistasDoModulo(Casas, acoes, estado), cli);
    assert.ok(cli.includes('"stats"'));
  });
}
