// SPDX-License-Identifier: MIT
// `run.sh --web PORT` refuses a port it cannot serve on in one line, before it builds anything:
// a port already taken, and ports that are no ports.

import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { createServer } from 'node:net';
import path from 'node:path';
import test from 'node:test';
import { fileURLToPath } from 'node:url';

const runSh = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../scripts/run.sh');

function correr(argumentos) {
  return new Promise((pronto, falha) => {
    const filho = spawn('bash', [runSh, ...argumentos], { stdio: ['ignore', 'pipe', 'pipe'] });
    let saida = '';
    let erros = '';
    filho.stdout.on('data', (d) => (saida += d));
    filho.stderr.on('data', (d) => (erros += d));
    // Never left running: a refusal comes at once, and anything else is a fault.
    const limite = setTimeout(() => filho.kill('SIGKILL'), 60000);
    filho.on('error', falha);
    filho.on('close', (codigo, sinal) => {
      clearTimeout(limite);
      pronto({ codigo, sinal, saida, erros });
    });
  });
}

test('run.sh --web refuses a port it cannot serve on, in one line', async () => {
  const ocupante = createServer();
  await new Promise((pronto) => ocupante.listen(0, '127.0.0.1', pronto));
  const ocupada = String(ocupante.address().port);
  try {
    for (const [porta, codigo, frase] of [
      [ocupada, 1, `port ${ocupada} on 127.0.0.1 is in use`],
      ['abc', 2, "takes a port number, not 'abc'"],
      ['70000', 2, 'takes a port from 1 to 65535, not 70000'],
      ['0', 2, 'takes a port from 1 to 65535, not 0'],
    ]) {
      const r = await correr(['--web', porta]);
      assert.equal(r.codigo, codigo, `${porta}: ${r.erros}`);
      assert.equal(r.saida, '', porta);
      const linhas = r.erros.trimEnd().split('\n');
      assert.equal(linhas.length, 1, r.erros);
      assert.ok(linhas[0].includes(frase), linhas[0]);
    }
  } finally {
    ocupante.close();
  }
});
