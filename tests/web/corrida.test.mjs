// SPDX-License-Identifier: MIT
// A long random run of clicks on the page, each view read from its DOM, against the native
// casas-cli replaying the same clicks: the same table and total after every one of them.
// Closing the results window and opening the next scenario is the companion's one "scenario"; a
// close alone is no action of the companion's.

import assert from 'node:assert/strict';
import test from 'node:test';
import { acoesAleatorias, casasCliNativo, vistasDoCli } from '../../tools/web/casas.mjs';
import { comoAJanela, comPagina, lerFrmCasas } from './navegador.mjs';

const { cli: casasCli, porQue } = casasCliNativo();
const ACOES = 400;

// The run comes from a seeded generator, so a failing run can be replayed from its seed.
test(`${ACOES} random clicks read the same in the page as in casas-cli`, { skip: casasCli ? false : porQue }, async () => {
  const semente = Number(process.env.CASAS_SEMENTE ?? 20);
  const acoes = acoesAleatorias(ACOES, semente);
  const cliques = acoes.filter((a) => a !== 'close');
  const vistas = JSON.parse(vistasDoCli(casasCli, acoes));
  assert.equal(vistas.length, cliques.length);
  assert.ok(new Set(vistas.map((v) => v.total)).size > 1, 'a run whose totals never change tells nothing');

  await comPagina(async ({ pagina }) => {
    let vista = 0;
    for (const [passo, acao] of acoes.entries()) {
      await pagina.evaluate((a) => {
        const janela = document.getElementById('FrmCasas');
        if (a === 'search') document.getElementById('BitBtn1').click();
        else if (janela.open) document.getElementById('FrmCasas-fechar').click();
        if (a === 'scenario') document.getElementById('Button1').click();
      }, acao);
      if (acao === 'close') {
        assert.equal(await pagina.evaluate(() => document.getElementById('FrmCasas').open), false, `step ${passo + 1} closes`);
        continue;
      }
      const lida = await lerFrmCasas(pagina);
      assert.deepEqual(
        { total: lida.total, linhas: lida.linhas },
        comoAJanela(vistas[vista++]),
        `step ${passo + 1} (${acao}) of the run with seed ${semente}`
      );
    }
  });
});
