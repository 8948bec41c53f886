// SPDX-License-Identifier: MIT
// The laboratory's page: reached from the program's page by its link; a link to an experiment
// runs it in the page's worker and gives the very CSV casas-cli lab writes for the same choices;
// "Comparar" puts the form's experiment in the address, whose link gives the same bytes again;
// a choice the companion would refuse is said in the page, which goes on; axe finds no fault.

import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { existsSync } from 'node:fs';
import { readFile } from 'node:fs/promises';
import { createRequire } from 'node:module';
import test from 'node:test';
import { comPagina, esperarFoco, LIMITE } from './navegador.mjs';

const casasCli = process.env.CASAS_CLI_NATIVO;
const axe = createRequire(import.meta.url).resolve('axe-core/axe.min.js');

// Two schedules, two kinds of run, a generated instance, the neighbours' rule.
const endereco = 'laboratorio.html?instancia=gerada&casas=4&noites=6&artistas=5&estilos=3&sementeDaInstancia=11' +
  '&regra=vizinhas&esquema=alfa%3D0.5%2Citeracoes%3D30&esquema=iteracoes%3D20&tipo=recozimento&tipo=descida&sementes=5';
const argumentos = ['lab', '--instance', 'gerada', '--houses', '4', '--nights', '6', '--artists', '5', '--styles', '3',
  '--instance-seed', '11', '--rule', 'vizinhas', '--schedule', 'alfa=0.5,iteracoes=30', '--schedule', 'iteracoes=20',
  '--run', 'recozimento', '--run', 'descida', '--seeds', '5', '--format', 'csv'];

async function esperarEstado(pagina, estado) {
  await pagina.waitForFunction((e) => document.documentElement.dataset.estado === e, estado, { timeout: LIMITE });
}

// Presses "Exportar CSV" from the keyboard and takes what it downloads.
async function exportarCsv(pagina) {
  await pagina.focus('#ExportarCSV');
  const [descarga] = await Promise.all([pagina.waitForEvent('download', { timeout: LIMITE }), pagina.keyboard.press('Enter')]);
  assert.equal(descarga.suggestedFilename(), 'laboratorio.csv');
  return readFile(await descarga.path(), 'utf8');
}

// "Comparar" pressed from the keyboard, and the comparison awaited.
async function comparar(pagina, estado = 'pronto') {
  await pagina.evaluate(() => { delete document.documentElement.dataset.estado; });
  await pagina.focus('#Comparar');
  await pagina.keyboard.press('Enter');
  await esperarEstado(pagina, estado);
}

test('a link to an experiment gives the CSV of casas-cli lab, and Comparar keeps it in the address', async () => {
  await comPagina(async ({ pagina, servidor }) => {
    await pagina.focus('#Laboratorio-ligacao a');
    await pagina.keyboard.press('Enter');
    await pagina.waitForURL(/laboratorio\.html$/, { timeout: LIMITE });
    await esperarEstado(pagina, 'pronto');

    await pagina.goto(servidor.endereco + endereco, { waitUntil: 'load', timeout: LIMITE });
    await esperarEstado(pagina, 'pronto');
    const csv = await exportarCsv(pagina);
    assert.equal(csv.trimEnd().split('\n').length, 1 + 2 * 2 * 5, 'a row per run and a header');
    const linhas = await pagina.$$eval('#resultado tbody tr', (l) => l.map((tr) => [...tr.cells].map((c) => c.textContent)));
    assert.deepEqual(linhas.map((l) => l[0]), ['recozimento', 'descida', 'recozimento', 'descida']);
    for (const l of linhas) assert.match(l[7], /^\d de 5$/);
    // "Piores por corrida", the companion's worse/run: the mean of each row's worse exchanges kept
    // (the CSV's ninth field, its quoted fields put aside), five seeds a row.
    const piores = csv.trimEnd().split('\n').slice(1).map((l) => Number(l.replace(/"[^"]*"/g, '').split(',')[8]));
    const porLinha = linhas.map((_, i) => (piores.slice(5 * i, 5 * i + 5).reduce((a, b) => a + b, 0) / 5).toFixed(2));
    assert.deepEqual(linhas.map((l) => l[8]), porLinha);
    await pagina.addScriptTag({ url: `${servidor.endereco}axe.min.js` });
    const violacoes = await pagina.evaluate(async () => (await globalThis.axe.run(document, { resultTypes: ['violations'] })).violations);
    assert.deepEqual(violacoes.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`), [], 'axe on the results');
    if (casasCli && existsSync(casasCli)) assert.equal(csv, execFileSync(casasCli, argumentos, { encoding: 'utf8' }));
    else console.log(`# not held against casas-cli: CASAS_CLI_NATIVO (${casasCli}) is not built`);

    // The form as the link filled it, compared again: the same address, the same bytes.
    // The choices in the address, by name; a repeated one keeps its order.
    const escolhas = () => [...new URL(pagina.url()).searchParams].sort((a, b) => a[0].localeCompare(b[0]));
    const antes = escolhas();
    await comparar(pagina);
    assert.deepEqual(escolhas(), antes);
    assert.equal(await exportarCsv(pagina), csv);
    await pagina.reload({ waitUntil: 'load', timeout: LIMITE });
    await esperarEstado(pagina, 'pronto');
    assert.equal(await exportarCsv(pagina), csv);
  }, { extras: { '/axe.min.js': axe } });
});

// Each part of the page says in one sentence what it holds or shows, in Portuguese (the pictures'
// panels say theirs in the layout, which the native tests hold).
test('every part of the page says in a sentence what it holds or shows', async () => {
  await comPagina(async ({ pagina, servidor }) => {
    await pagina.goto(servidor.endereco + endereco, { waitUntil: 'load', timeout: LIMITE });
    await esperarEstado(pagina, 'pronto');
    const frases = await pagina.evaluate(() => [
      ...[...document.querySelectorAll('#experiencia > fieldset')].map((f) => f.querySelector(':scope > p')?.textContent ?? ''),
      document.querySelector('#TituloDaCorrida + p')?.textContent ?? '',
      document.querySelector('#resultado caption')?.textContent ?? '',
    ]);
    assert.equal(frases.length, 4);
    for (const f of frases) assert.match(f.replace(/\s+/g, ' ').trim(), /^[A-ZÁÉÍÓÚ][^.]*[a-zçãõáéíóú]+\.$/u, `one sentence: "${f}"`);
  });
});

test('a schedule the companion refuses is said in the page, which goes on', async () => {
  await comPagina(async ({ pagina, servidor }) => {
    await pagina.goto(servidor.endereco + 'laboratorio.html', { waitUntil: 'load', timeout: LIMITE });
    await esperarEstado(pagina, 'pronto');
    await pagina.fill('#experiencia textarea[name="esquemas"]', 'alfa=2');
    await comparar(pagina, 'falhou');
    assert.match(await pagina.textContent('#estado'), /bad --schedule 'alfa=2': Alfa must lie strictly between 0 and 1/);
    assert.equal(await pagina.getAttribute('#Comparar', 'aria-disabled'), 'false');

    await pagina.fill('#experiencia textarea[name="esquemas"]', 'padrao');
    await comparar(pagina);
    assert.equal(await pagina.$$eval('#resultado tbody tr', (l) => l.length), 1);
    await esperarFoco(pagina, 'Comparar');
  });
});
