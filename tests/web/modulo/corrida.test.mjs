// SPDX-License-Identifier: MIT
// A long random run of the page's clicks (scenario, search, close), read from the module, gives
// the very bytes casas-cli writes for it.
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

for (const [semente, estado] of [[1, 0], [2, 12345], [3, 4294967295]]) {
  test(`400 random clicks from seed ${semente}, the random source at ${estado}`, () => {
    const acoes = acoesAleatorias(400, semente);
    for (const a of ['scenario', 'search', 'close']) assert.ok(acoes.includes(a), `the run has a ${a}`);
    const cli = vistasDoCli(casasCli, acoes, estado);
    assert.equal(vistasDoModulo(Casas, acoes, estado), cli);
    assert.ok(cli.includes('"stats"'));
  });
}
