// SPDX-License-Identifier: MIT
// The laboratory's live run in the page, by keyboard alone: "Passo" takes one trial, "Até ao
// fim" takes the run to the figures casas-cli lab gives the same seed's run, "Executar" runs it
// live and "Pausar" stops it; the link reopens the very run at the very trial; "Comparar" shows
// its picture beside its table; axe finds no fault; and the program's own figures are the
// published ones afterwards, its draws unmoved.

import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { existsSync } from 'node:fs';
import { createRequire } from 'node:module';
import test from 'node:test';
import { figura } from '../support/figuras.mjs';
import { comPagina, esperarFoco, lerFrmCasas, LIMITE } from './navegador.mjs';

const casasCli = process.env.CASAS_CLI_NATIVO;
const axe = createRequire(import.meta.url).resolve('axe-core/axe.min.js');

async function esperarCorrida(pagina, estado, tentativa) {
  await pagina.waitForFunction(([e, t]) => document.documentElement.dataset.corrida === e &&
    (t === undefined || document.documentElement.dataset.tentativaDaCorrida === String(t)), [estado, tentativa],
  { timeout: LIMITE });
}

async function premir(pagina, id) {
  await pagina.focus(`#${id}`);
  await pagina.keyboard.press('Enter');
}

// A field of the run's form emptied and typed into.
async function digitar(pagina, nome, texto) {
  await pagina.focus(`#corrida [name="${nome}"]`);
  await pagina.keyboard.press('Control+A');
  await pagina.keyboard.type(texto);
}

const estadoDaCorrida = (pagina) => pagina.textContent('#EstadoDaCorrida');

test('the live run steps, runs and ends where casas-cli lab ends, and its link reopens it', async () => {
  await comPagina(async ({ pagina, servidor }) => {
    await pagina.goto(servidor.endereco + 'laboratorio.html', { waitUntil: 'load', timeout: LIMITE });
    await pagina.waitForFunction(() => document.documentElement.dataset.estado === 'pronto', null, { timeout: LIMITE });
    // The run's choices typed in, as a keyboard user does.
    await digitar(pagina, 'esquemaDaCorrida', 'inicial=300,final=1,alfa=0.9,iteracoes=20');
    await digitar(pagina, 'semente', '3');

    // The controls follow the choices in the order Tab takes them.
    await pagina.focus('#corrida [name="ritmo"]');
    for (const id of ['Executar', 'Pausar', 'Passo', 'AteAoFim', 'Recomecar']) {
      await pagina.keyboard.press('Tab');
      await esperarFoco(pagina, id);
    }

    for (let passo = 1; passo <= 3; ++passo) {
      await premir(pagina, 'Passo');
      await esperarCorrida(pagina, 'parada', passo);
    }
    const aoTerceiro = await estadoDaCorrida(pagina);
    assert.match(aoTerceiro, /Tentativas 3 de 1100/);
    const ligacaoAoTerceiro = await pagina.getAttribute('#LigacaoDaCorrida', 'href');
    assert.equal(await pagina.getAttribute('#GraficoDaCorrida', 'aria-label'), aoTerceiro);

    // Live at 10 trials a second (the run would take two minutes), then paused: the picture is
    // painted frame after frame meanwhile.
    await pagina.focus('#corrida select[name="ritmo"]');
    await pagina.keyboard.press('ArrowUp');
    assert.equal(await pagina.inputValue('#corrida select[name="ritmo"]'), '10');
    const quadros = Number(await pagina.evaluate(() => document.documentElement.dataset.quadrosDaCorrida));
    await premir(pagina, 'Executar');
    await esperarCorrida(pagina, 'rodando');
    await pagina.waitForFunction((q) => Number(document.documentElement.dataset.quadrosDaCorrida) > q + 5 &&
      Number(document.documentElement.dataset.tentativaDaCorrida) > 3, quadros, { timeout: LIMITE });
    await premir(pagina, 'Pausar');
    await esperarCorrida(pagina, 'parada');
    const parada = Number(await pagina.evaluate(() => document.documentElement.dataset.tentativaDaCorrida));
    assert.ok(parada > 3 && parada < 1100, `paused at ${parada}`);

    await premir(pagina, 'AteAoFim');
    await esperarCorrida(pagina, 'terminada', 1100);
    const noFim = await estadoDaCorrida(pagina);
    if (casasCli && existsSync(casasCli)) {
      const json = JSON.parse(execFileSync(casasCli, ['lab', '--schedule', 'inicial=300,final=1,alfa=0.9,iteracoes=20',
        '--seeds', '4', '--format', 'json'], { encoding: 'utf8' }));
      const corrida = json.rows[0].runs[3];
      assert.match(noFim, new RegExp(`custo atual ${corrida.final};.* melhor custo ${corrida.best};`));
      assert.match(noFim, new RegExp(`troca pior mantida: ${corrida.worse_kept}\\.`));
      assert.match(noFim, new RegExp(`ótimo ${json.rows[0].optimum.cost}`));
    } else console.log(`# not held against casas-cli: CASAS_CLI_NATIVO (${casasCli}) is not built`);
    await pagina.addScriptTag({ url: `${servidor.endereco}axe.min.js` });
    const violacoes = await pagina.evaluate(async () => (await globalThis.axe.run(document, { resultTypes: ['violations'] })).violations);
    assert.deepEqual(violacoes.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`), []);

    // The address holds the run at its end; the link of the third trial reopens that trial.
    const aoFim = pagina.url();
    await pagina.goto(aoFim, { waitUntil: 'load', timeout: LIMITE });
    await esperarCorrida(pagina, 'terminada', 1100);
    assert.equal(await estadoDaCorrida(pagina), noFim);
    await pagina.goto(new URL(ligacaoAoTerceiro, aoFim).href, { waitUntil: 'load', timeout: LIMITE });
    await esperarCorrida(pagina, 'parada', 3);
    assert.equal(await estadoDaCorrida(pagina), aoTerceiro);
    await premir(pagina, 'Passo');
    await esperarCorrida(pagina, 'parada', 4);
  }, { extras: { '/axe.min.js': axe } });
});

test('a run the companion refuses is said, and Comparar shows its picture beside its table', async () => {
  await comPagina(async ({ pagina, servidor }) => {
    await pagina.goto(servidor.endereco + 'laboratorio.html', { waitUntil: 'load', timeout: LIMITE });
    await pagina.waitForFunction(() => document.documentElement.dataset.estado === 'pronto', null, { timeout: LIMITE });
    await digitar(pagina, 'esquemaDaCorrida', 'alfa=2');
    await premir(pagina, 'Passo');
    await esperarCorrida(pagina, 'falhou');
    assert.match(await estadoDaCorrida(pagina), /Alfa must lie strictly between 0 and 1/);

    await premir(pagina, 'Comparar');
    await pagina.waitForFunction(() => document.documentElement.dataset.estado === 'pronto' &&
      !document.getElementById('comparacao').hidden, null, { timeout: LIMITE });
    assert.match(await pagina.getAttribute('#GraficoDaComparacao', 'aria-label'), /^Comparação das corridas\. recozimento: /);

    // The program's own page after the laboratory: its first scenario's published total.
    await pagina.goto(servidor.endereco, { waitUntil: 'load', timeout: LIMITE });
    await pagina.waitForFunction(() => document.documentElement.dataset.estado, null, { timeout: LIMITE });
    await pagina.getByRole('button', { name: 'Solução Inicial' }).click();
    assert.equal((await lerFrmCasas(pagina)).total, String(figura('kTotalDoPrimeiroCenario')));
    await pagina.click('#BitBtn1');
    await pagina.waitForFunction(() => document.getElementById('anuncio').textContent.includes('após 1 '), null,
      { timeout: LIMITE });
    await pagina.getByRole('dialog', { name: 'FrmCasas' }).getByRole('button', { name: 'Fechar' }).click();
    await pagina.getByRole('button', { name: 'Solução Inicial' }).click();
    assert.equal((await lerFrmCasas(pagina)).total, String(figura('kTotalAposUmaBusca')));
  });
});
