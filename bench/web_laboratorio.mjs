// SPDX-License-Identifier: MIT
// The laboratory's page in headless Chromium: the frames a second the live run paints, early in
// a long run and millions of trials later; the worker's memory over those trials; and how long
// a key waits for the page while a large comparison runs and while the live run runs flat out.
//   node bench/web_laboratorio.mjs build/web/site [seconds per sample]

import { comPagina } from '../tests/web/navegador.mjs';

const pasta = process.argv[2] ?? 'build/web/site';
const segundos = Number(process.argv[3] ?? 3);
process.env.CASAS_SITE = pasta;
const LIMITE = 600000;

// 100 trials a level, 690 772 levels: 69 million trials, longer than the samples take.
const longa = 'laboratorio.html?regra=repeticao&tipoDaCorrida=recozimento&semente=1&ritmo=0&tentativa=0' +
  '&esquemaDaCorrida=' + encodeURIComponent('inicial=1000,final=1,alfa=0.99999,iteracoes=100');

const dormir = (ms) => new Promise((r) => setTimeout(r, ms));
const ler = (pagina, nome) => pagina.evaluate((n) => Number(document.documentElement.dataset[n] ?? 0), nome);

// Keys pressed on a text field while `ocupado` runs: each key's wait, from the event's time to its handler.
async function esperasDeTeclas(pagina, vezes) {
  await pagina.evaluate(() => {
    if (!globalThis.esperas)
      document.querySelector('#corrida input[name="semente"]').addEventListener('keydown',
        (e) => globalThis.esperas.push(performance.now() - e.timeStamp));
    globalThis.esperas = [];
  });
  await pagina.focus('#corrida input[name="semente"]');
  for (let i = 0; i < vezes; ++i) {
    await pagina.keyboard.press('ArrowUp');
    await dormir(20);
  }
  const esperas = (await pagina.evaluate(() => globalThis.esperas)).sort((a, b) => a - b);
  return { mediana: esperas[Math.floor(esperas.length / 2)], pior: esperas.at(-1), n: esperas.length };
}

await comPagina(async ({ pagina, servidor }) => {
  await pagina.goto(servidor.endereco + longa, { waitUntil: 'load', timeout: LIMITE });
  await pagina.waitForFunction(() => document.documentElement.dataset.corrida === 'parada', null, { timeout: LIMITE });
  const trabalhador = pagina.workers().find((w) => w.url().endsWith('laboratorio-corrida.js'));
  const memoria = () => trabalhador.evaluate(() => Casas.memoriaDoModulo());
  await pagina.focus('#Executar');
  await pagina.keyboard.press('Enter');
  const amostras = [];
  for (let amostra = 0; amostra < 4; ++amostra) {
    const q0 = await ler(pagina, 'quadrosDaCorrida');
    const t0 = await ler(pagina, 'tentativaDaCorrida');
    const inicio = performance.now();
    await dormir(segundos * 1000);
    const q1 = await ler(pagina, 'quadrosDaCorrida');
    const t1 = await ler(pagina, 'tentativaDaCorrida');
    const s = (performance.now() - inicio) / 1000;
    amostras.push({ tentativa: t1, quadros: (q1 - q0) / s, tentativas: (t1 - t0) / s, memoria: await memoria() });
  }
  for (const a of amostras)
    console.log(`live run at trial ${String(a.tentativa).padStart(8)}: ${a.quadros.toFixed(1)} frames/s (goal >= 30), ` +
      `${(a.tentativas / 1000).toFixed(0)}k trials/s, module memory ${(a.memoria / 1048576).toFixed(1)} MiB`);
  const m = amostras.map((a) => a.memoria);
  console.log(`module memory from trial ${amostras[0].tentativa} to ${amostras.at(-1).tentativa}: ` +
    `${m[0] === m.at(-1) ? 'flat' : 'grew'} (${(m[0] / 1048576).toFixed(1)} -> ${(m.at(-1) / 1048576).toFixed(1)} MiB)`);
  const aoVivo = await esperasDeTeclas(pagina, 40);
  console.log(`a key's wait while the live run runs flat out: median ${aoVivo.mediana.toFixed(1)} ms, ` +
    `worst ${aoVivo.pior.toFixed(1)} ms over ${aoVivo.n} keys (goal <= 50 ms)`);
  await pagina.focus('#Pausar');
  await pagina.keyboard.press('Enter');

  // A comparison of 4 schedules x 100 seeds x 10 000 trials.
  await pagina.evaluate(() => {
    const f = document.getElementById('experiencia').elements;
    f.esquemas.value = [0.5, 0.7, 0.9, 0.95].map((a) => `inicial=1000,final=1,alfa=${a},iteracoes=${
      Math.round(10000 / Math.ceil(Math.log(1000) / -Math.log(a)))}`).join('\n');
    f.sementes.value = '100';
  });
  await pagina.focus('#Comparar');
  const inicio = performance.now();
  await pagina.keyboard.press('Enter');
  await pagina.waitForFunction(() => document.documentElement.dataset.estado === 'comparando', null, { timeout: LIMITE });
  const comparando = await esperasDeTeclas(pagina, 40);
  await pagina.waitForFunction(() => document.documentElement.dataset.estado !== 'comparando', null, { timeout: LIMITE });
  const estado = await pagina.evaluate(() => document.documentElement.dataset.estado);
  console.log(`comparison (4 schedules x 100 seeds, about 10 000 trials each) ${estado} in ` +
    `${((performance.now() - inicio) / 1000).toFixed(2)} s; a key's wait meanwhile: median ` +
    `${comparando.mediana.toFixed(1)} ms, worst ${comparando.pior.toFixed(1)} ms over ${comparando.n} keys (goal <= 50 ms)`);
});
