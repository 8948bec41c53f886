// SPDX-License-Identifier: MIT
// Debian's Firefox ESR driven as the page's tests drive Chromium, over WebDriver BiDi: the
// browser started headless by the test with a fresh profile and its remote port on a free port,
// the site served by the test's own server, the page opened and ready. BiDi is a WebSocket, which
// node 18 has no client for: the one playwright-core carries (the `ws` package, in the bundle the
// package exports), from the same npm lock file. Every wait is a poll with a minute's limit.

import { spawn } from 'node:child_process';
import { existsSync } from 'node:fs';
import { mkdtemp, rm, writeFile } from 'node:fs/promises';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { LIMITE, pastaDoSite } from './pagina.mjs';
import { servirPasta } from './servidor.mjs';

export const FIREFOX = process.env.CASAS_FIREFOX || '/usr/bin/firefox-esr';
const { ws: WebSocket } = createRequire(import.meta.url)('playwright-core/lib/utilsBundle');

// Why the Firefox tests cannot run here, or null where they can.
export function semFirefox() {
  if (!existsSync(FIREFOX)) return `Firefox ESR is not installed (${FIREFOX}; apt-get install firefox-esr)`;
  return null;
}

// A profile that asks nothing of the network and shows nothing on its first start.
const preferencias = {
  'browser.shell.checkDefaultBrowser': false,
  'browser.startup.homepage_override.mstone': 'ignore',
  'browser.aboutwelcome.enabled': false,
  'datareporting.policy.dataSubmissionEnabled': false,
  'toolkit.telemetry.reportingpolicy.firstRun': false,
  'app.update.disabledForTesting': true,
  'browser.safebrowsing.malware.enabled': false,
  'browser.safebrowsing.phishing.enabled': false,
  'browser.safebrowsing.downloads.enabled': false,
  'network.captive-portal-service.enabled': false,
  'network.connectivity-service.enabled': false,
  'services.settings.server': 'http://127.0.0.1:9/',
  'extensions.update.enabled': false,
};

// The keys a test presses, by the names playwright gives them, as WebDriver codes them.
const teclasEspeciais = {
  Enter: '\uE007', Tab: '\uE004', Escape: '\uE00C', Shift: '\uE008', Control: '\uE009', Alt: '\uE00A',
  Space: ' ', ArrowLeft: '\uE012', ArrowUp: '\uE013', ArrowRight: '\uE014', ArrowDown: '\uE015',
  Home: '\uE011', End: '\uE010',
};

function acoesDaTecla(combinacao) {
  const partes = combinacao.split('+').map((p) => teclasEspeciais[p] ?? p);
  if (partes.some((p) => [...p].length !== 1)) throw new Error(`no such key: ${combinacao}`);
  return [...partes.map((value) => ({ type: 'keyDown', value })), ...partes.reverse().map((value) => ({ type: 'keyUp', value }))];
}

// The ways a test works the page, after playwright's: evaluate(funcao, argumento) runs the
// function in the page (its argument and answer go through JSON); waitForFunction polls it until
// it answers truly; press(teclas) presses a key or combination ("Control+b", "Shift+Tab"); click
// presses the mouse over an element. WebDriver's keys are the page's alone: Shift+F10 and the
// Menu key, which the browser's own window turns into a context menu, open none through it.
class PaginaDoFirefox {
  constructor(ligacao, contexto) {
    this.ligacao = ligacao;
    this.contexto = contexto;
  }

  async evaluate(funcao, argumento = null) {
    const resposta = await this.ligacao.pedir('script.callFunction', {
      functionDeclaration: `async (json) => JSON.stringify({ valor: await (${funcao})(JSON.parse(json)) })`,
      arguments: [{ type: 'string', value: JSON.stringify(argumento ?? null) }],
      target: { context: this.contexto },
      awaitPromise: true,
    });
    if (resposta.type === 'exception')
      throw new Error(`in Firefox: ${resposta.exceptionDetails.text}`);
    return JSON.parse(resposta.result.value).valor;
  }

  async waitForFunction(funcao, argumento = null, { timeout = LIMITE } = {}) {
    const ate = Date.now() + timeout;
    for (;;) {
      const valor = await this.evaluate(funcao, argumento);
      if (valor) return valor;
      if (Date.now() > ate) throw new Error(`waited ${timeout} ms in Firefox for ${funcao}`);
      await new Promise((r) => setTimeout(r, 25));
    }
  }

  async press(combinacao) {
    await this.ligacao.pedir('input.performActions', {
      context: this.contexto,
      actions: [{ type: 'key', id: 'teclado', actions: acoesDaTecla(combinacao) }],
    });
  }

  // `button` 'right' for the context menu; `position` from the element's top left corner.
  async click(seletor, { button = 'left', position = null } = {}) {
    const ponto = await this.evaluate(([s, p]) => {
      const caixa = document.querySelector(s)?.getBoundingClientRect();
      if (!caixa) return null;
      const { x, y } = p ?? { x: caixa.width / 2, y: caixa.height / 2 };
      return { x: Math.round(caixa.left + x), y: Math.round(caixa.top + y) };
    }, [seletor, position]);
    if (!ponto) throw new Error(`no ${seletor} in the page`);
    const botao = { left: 0, middle: 1, right: 2 }[button];
    await this.ligacao.pedir('input.performActions', {
      context: this.contexto,
      actions: [{ type: 'pointer', id: 'rato', parameters: { pointerType: 'mouse' }, actions: [
        { type: 'pointerMove', x: ponto.x, y: ponto.y }, { type: 'pointerDown', button: botao }, { type: 'pointerUp', button: botao },
      ] }],
    });
  }
}

// The WebSocket to the browser: each command answered by its id; events passed to `aoEvento`.
async function ligar(endereco, aoEvento) {
  const ws = new WebSocket(endereco);
  await new Promise((pronto, falhou) => {
    ws.onopen = pronto;
    ws.onerror = () => falhou(new Error(`could not reach Firefox's WebDriver BiDi at ${endereco}`));
  });
  const esperando = new Map();
  let ultimo = 0;
  ws.onmessage = (mensagem) => {
    const dados = JSON.parse(mensagem.data);
    const pedido = esperando.get(dados.id);
    if (!pedido) return aoEvento(dados);
    esperando.delete(dados.id);
    if (dados.type === 'error') pedido.falhou(new Error(`${pedido.metodo}: ${dados.error}: ${dados.message}`));
    else pedido.pronto(dados.result);
  };
  ws.onclose = () => {
    for (const pedido of esperando.values()) pedido.falhou(new Error(`Firefox closed its WebDriver BiDi before answering ${pedido.metodo}`));
    esperando.clear();
  };
  return {
    pedir(metodo, parametros = {}) {
      const id = ++ultimo;
      return new Promise((pronto, falhou) => {
        const limite = setTimeout(() => {
          esperando.delete(id);
          falhou(new Error(`Firefox did not answer ${metodo} within ${LIMITE} ms`));
        }, LIMITE);
        esperando.set(id, {
          metodo,
          pronto: (r) => { clearTimeout(limite); pronto(r); },
          falhou: (f) => { clearTimeout(limite); falhou(f); },
        });
        ws.send(JSON.stringify({ id, method: metodo, params: parametros }));
      });
    },
    fechar: () => ws.close(),
  };
}

// Starts Firefox and waits for it to say where its remote port listens.
async function iniciarFirefox(perfil) {
  // A process group of its own: the browser and the content processes it starts end together.
  const processo = spawn(FIREFOX, ['--headless', '--no-remote', '--profile', perfil, '--remote-debugging-port=0', 'about:blank'], {
    env: { ...process.env, HOME: perfil, MOZ_HEADLESS: '1', MOZ_CRASHREPORTER_DISABLE: '1' },
    stdio: ['ignore', 'ignore', 'pipe'],
    detached: true,
  });
  let saida = '';
  const endereco = await new Promise((pronto, falhou) => {
    const limite = setTimeout(() => falhou(new Error(`Firefox did not open its remote port within ${LIMITE} ms: ${saida}`)), LIMITE);
    const ler = (pedaco) => {
      saida += pedaco;
      const achado = saida.match(/WebDriver BiDi listening on (ws:\/\/\S+)/);
      if (!achado) return;
      clearTimeout(limite);
      processo.stderr.off('data', ler);
      processo.stderr.resume(); // what it says from now on is let go
      pronto(achado[1]);
    };
    processo.stderr.on('data', ler);
    processo.once('error', (falha) => {
      clearTimeout(limite);
      falhou(new Error(`Firefox did not start (${FIREFOX}): ${falha.message}`));
    });
    processo.once('exit', (codigo) => {
      clearTimeout(limite);
      falhou(new Error(`Firefox ended (${codigo}) before opening its remote port: ${saida}`));
    });
  }).catch(async (falha) => {
    await terminar(processo);
    throw falha;
  });
  return { processo, endereco };
}

// Ends the browser this test started, its content processes with it, and waits until it has gone.
async function terminar(processo) {
  if (processo.exitCode !== null || processo.signalCode !== null || !processo.pid) return;
  const fim = new Promise((r) => processo.once('exit', r));
  const sinal = (nome) => {
    try {
      process.kill(-processo.pid, nome);
    } catch {
      // gone already
    }
  };
  sinal('SIGTERM');
  const forcar = setTimeout(() => sinal('SIGKILL'), LIMITE / 4);
  await fim;
  clearTimeout(forcar);
}

// Opens the page in Firefox; `usar` gets { pagina, servidor, falhasDaPagina } and everything
// is closed after it, whatever it throws. The page's uncaught errors and console errors are
// gathered in falhasDaPagina.
export async function comFirefox(usar, { extras = {}, ecra = { width: 1280, height: 1024 } } = {}) {
  const servidor = await servirPasta(pastaDoSite(), extras);
  const perfil = await mkdtemp(path.join(tmpdir(), 'casas-firefox-'));
  let firefox = null;
  let ligacao = null;
  try {
    await writeFile(path.join(perfil, 'user.js'),
      Object.entries(preferencias).map(([nome, valor]) => `user_pref(${JSON.stringify(nome)}, ${JSON.stringify(valor)});\n`).join(''));
    firefox = await iniciarFirefox(perfil);
    const falhasDaPagina = [];
    ligacao = await ligar(`${firefox.endereco}/session`, (evento) => {
      if (evento.method === 'log.entryAdded' && evento.params.level === 'error') falhasDaPagina.push(evento.params.text);
    });
    await ligacao.pedir('session.new', { capabilities: {} });
    await ligacao.pedir('session.subscribe', { events: ['log.entryAdded'] });
    // A window of the session's own: the one Firefox starts with never has the focus headless,
    // so keys would reach the page but press nothing.
    const { context: contexto } = await ligacao.pedir('browsingContext.create', { type: 'window' });
    await ligacao.pedir('browsingContext.setViewport', { context: contexto, viewport: ecra });
    await ligacao.pedir('browsingContext.navigate', { context: contexto, url: servidor.endereco, wait: 'complete' });
    const pagina = new PaginaDoFirefox(ligacao, contexto);
    await pagina.waitForFunction(() => document.documentElement.dataset.estado).catch((falha) => {
      throw new Error(`the page never became ready in Firefox: ${falhasDaPagina.join('; ') || falha.message}`);
    });
    const estado = await pagina.evaluate(() => document.documentElement.dataset.estado);
    if (estado !== 'pronto')
      throw new Error(`the page failed to start in Firefox: ${await pagina.evaluate(() => document.getElementById('Falha').textContent)}; ${falhasDaPagina.join('; ')}`);
    await usar({ pagina, servidor, falhasDaPagina });
  } finally {
    if (ligacao) {
      await ligacao.pedir('session.end').catch(() => {});
      ligacao.fechar();
    }
    if (firefox) await terminar(firefox.processo);
    await servidor.fechar();
    await rm(perfil, { recursive: true, force: true });
  }
}
