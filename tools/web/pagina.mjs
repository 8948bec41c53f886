// SPDX-License-Identifier: MIT
// The page opened in a browser, for the page's tests and benchmarks alike: the site served from
// a local server started for it, Debian's Chromium started headless with a fresh profile, the page
// opened and ready. Every wait is a poll with a minute's limit.

import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { chromium } from './playwright.mjs';
import { servirPasta } from './servidor.mjs';

export const LIMITE = 60000;

export function pastaDoSite() {
  const pasta = process.env.CASAS_SITE;
  if (!pasta) throw new Error('CASAS_SITE names no folder: the site built by the web preset (build/web/site)');
  return pasta;
}

// Opens the page; `usar` gets { pagina, servidor } and everything is closed after it, whatever
// it throws.
// `arranqueFalha` lets a test see a page that fails on its way up; `preparar(pagina, servidor)`
// runs before the page is opened; `endereco(servidor)` opens another address than the
// server's; `javaScript: false` opens it with scripts off, and then nothing is awaited.
export async function comPagina(usar, { extras = {}, arranqueFalha = false, preparar, endereco, javaScript = true, ecra = {} } = {}) {
  const servidor = await servirPasta(pastaDoSite(), extras);
  const perfil = await mkdtemp(path.join(tmpdir(), 'casas-chromium-'));
  let contexto = null;
  try {
    contexto = await chromium.launchPersistentContext(perfil, {
      executablePath: process.env.CASAS_CHROMIUM || '/usr/bin/chromium',
      headless: true,
      timeout: LIMITE,
      args: [
        '--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
        '--disable-background-networking', '--disable-component-update', '--disable-sync',
      ],
      viewport: { width: 1280, height: 1024 },
      acceptDownloads: true,
      javaScriptEnabled: javaScript,
      ...ecra,
    });
    contexto.setDefaultTimeout(LIMITE);
    const pagina = contexto.pages()[0] ?? (await contexto.newPage());
    const falhasDaPagina = [];
    pagina.on('pageerror', (falha) => falhasDaPagina.push(String(falha)));
    pagina.on('console', (m) => m.type() === 'error' && falhasDaPagina.push(m.text()));
    if (preparar) await preparar(pagina, servidor);
    await pagina.goto(endereco ? endereco(servidor) : servidor.endereco, { waitUntil: 'load', timeout: LIMITE });
    if (!javaScript) {
      await usar({ pagina, servidor, falhasDaPagina });
      return;
    }
    // Ready, or failed on its way up: a page that cannot start says why at once.
    await pagina.waitForFunction(() => document.documentElement.dataset.estado, null, { timeout: LIMITE }).catch((falha) => {
      throw new Error(`the page never became ready: ${falhasDaPagina.join('; ') || falha.message}`);
    });
    const estado = await pagina.evaluate(() => document.documentElement.dataset.estado);
    if (estado !== 'pronto' && !arranqueFalha)
      throw new Error(`the page failed to start: ${await pagina.textContent('#Falha')}; ${falhasDaPagina.join('; ')}`);
    await usar({ pagina, servidor, falhasDaPagina });
  } finally {
    if (contexto) await contexto.close();
    await servidor.fechar();
    await rm(perfil, { recursive: true, force: true });
  }
}

