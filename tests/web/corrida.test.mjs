// SPDX-License-Identifier: MIT
// A long random run of clicks on the page, each view read from its DOM, against the native
// casas-cli replaying the same clicks: the same table and total after every one of them.
// Closing the results window and opening the next scenario is the companion's one "scenario".

import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { existsSync } from 'node:fs';
import test from 'node:test';
import { comoAJanela, comPagina, lerFrmCasas } from './navegador.mjs';

const casasCli = process.env.CASAS_CLI_NATIVO;
const ACOES = 400;

// A small generator of its own, so a failing run can be replayed from its seed.
function acoesAoAcaso(semente, quantas) {
  let estado = semente >>> 0;
  const proximo = () => {
    estado = (Math.imul(estado, 1664525) + 1013904223) >>> 0;
    return estado / 2 ** 32;
  };
  const acoes = ['scenario'];
  while (acoes.length < quantas) acoes.push(proximo() < 0.35 ? 'scenario' : 'search');
  return acoes;
}

test(`${ACOES} random clicks read the same in the page as in casas-cli`, { skip: !casasCli || !existsSync(casasCli) ? `the native casas-cli is not built (CASAS_CLI_NATIVO=${casasCli ?? ''})` : false }, async () => {
  const semente = Number(process.env.CASAS_SEMENTE ?? 20);
  const acoes = acoesAoAcaso(semente, ACOES);
  const vistas = JSON.parse(execFileSync(casasCli, ['--format', 'json', '--', ...acoes], { maxBuffer: 64 << 20 }).toString());
  assert.equal(vistas.length, ACOES);
  assert.ok(new Set(vistas.map((v) => v.total)).size > 1, 'a run whose totals never change tells nothing');

  await comPagina(async ({ pagina }) => {
    for (const [passo, acao] of acoes.entries()) {
      await pagina.evaluate((a) => {
        const janela = document.getElementById('FrmCasas');
        if (a === 'scenario') {
          if (janela.open) document.getElementById('FrmCasas-fechar').click();
          document.getElementById('Button1').click();
        } else {
          document.getElementById('BitBtn1').click();
        }
      }, acao);
      const lida = await lerFrmCasas(pagina);
      assert.deepEqual(
        { total: lida.total, linhas: lida.linhas },
        comoAJanela(vistas[passo]),
        `step ${passo + 1} (${acao}) of the run with seed ${semente}`
      );
    }
  });
});
