// SPDX-License-Identifier: MIT
// What the page's "Busca" adds to a click on "Simulate Annealing", in headless Chromium: at 10,
// 1,000 and 100,000 searches of one scenario (the searches beyond the first few run straight in
// the session, which is quicker than clicking), the button is clicked with "Busca" closed and
// open, in alternating rounds, each click timed from the click until the page has drawn the
// frame after it. Prints the median of each and the difference; it judges nothing.
//   CASAS_SITE=build/web/site node bench/web_busca_clique.mjs [searches...]
import { comPagina, LIMITE } from '../tools/web/pagina.mjs';

const tamanhos = process.argv.slice(2).map(Number);
const alvo = tamanhos.length > 0 ? tamanhos : [10, 1000, 100000];
const rodadas = 7;
const cliques = 10;
const mediana = (v) => [...v].sort((a, b) => a - b)[Math.floor(v.length / 2)];

await comPagina(async ({ pagina }) => {
  await pagina.click('#Button1');
  console.log('searches    closed_ms      open_ms     extra_ms');
  let feitas = 0;
  for (const buscas of alvo) {
    await pagina.evaluate((n) => { for (let i = 0; i < n; ++i) globalThis.casas.sessao.buscar(); }, buscas - feitas);
    feitas = buscas;
    const medir = async (aberta) => {
      await pagina.evaluate((abrir) => {
        const busca = document.getElementById('Busca');
        if (abrir && !busca.open) document.getElementById('BitBtn1').dispatchEvent(new KeyboardEvent('keydown', { key: 'b', ctrlKey: true, bubbles: true }));
        if (!abrir && busca.open) document.getElementById('Busca-fechar').click();
      }, aberta);
      await pagina.waitForFunction((abrir) => document.getElementById('Busca').open === abrir, aberta, { timeout: LIMITE });
      const ms = await pagina.evaluate(async (n) => {
        const tempos = [];
        for (let i = 0; i < n; ++i) {
          const t0 = performance.now();
          document.getElementById('BitBtn1').click();
          await new Promise((r) => requestAnimationFrame(() => setTimeout(r, 0)));
          tempos.push(performance.now() - t0);
        }
        return tempos;
      }, cliques);
      feitas += cliques;
      return mediana(ms);
    };
    const fechada = [], aberta = [];
    for (let r = 0; r < rodadas; ++r) {
      fechada.push(await medir(false));
      aberta.push(await medir(true));
    }
    const [f, a] = [mediana(fechada), mediana(aberta)];
    console.log(`${String(buscas).padStart(8)} ${f.toFixed(2).padStart(12)} ${a.toFixed(2).padStart(12)} ${(a - f).toFixed(2).padStart(12)}`);
  }
});
