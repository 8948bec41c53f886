// SPDX-License-Identifier: MIT
// What the web build's tests and benchmarks share: loading the module under node, the native
// companion it is held against, a random run of the page's clicks, and the same run as casas-cli
// sees it.
import { createRequire } from 'node:module';
import { execFileSync } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';

const require = createRequire(import.meta.url);

// The module, from CASAS_JS (the site's casas.js). The glue of emscripten 3.1.6 fetches its
// .wasm under node only with `node --no-experimental-fetch`; where that flag cannot be given
// (beside playwright, which needs fetch), `binario` hands it the .wasm's bytes instead.
export async function carregarCasas(arquivo = process.env.CASAS_JS, { binario = false } = {}) {
  if (!arquivo) throw new Error('CASAS_JS must name the site\'s casas.js');
  const CasasModule = require(path.resolve(arquivo));
  if (!binario) return CasasModule();
  return CasasModule({ wasmBinary: readFileSync(path.resolve(arquivo).replace(/\.js$/, '.wasm')) });
}

// The native casas-cli the web build is held against, as CASAS_CLI_NATIVO names it (the web
// preset sets it to build/default/bin/casas-cli); null, with `porQue` saying why, where it is not
// built.
export function casasCliNativo() {
  const cli = process.env.CASAS_CLI_NATIVO;
  if (cli && existsSync(cli)) return { cli, porQue: null };
  return { cli: null, porQue: `the native casas-cli is not built (CASAS_CLI_NATIVO=${cli ?? ''}): cmake --preset default && cmake --build --preset default` };
}

// A run of `quantas` clicks as a person could make them: "scenario" opens (closing any open one),
// "search" only in an open scenario, "close" only when one is open. The draws come from a
// seeded generator, so a run is the same run every time.
export function acoesAleatorias(quantas, semente) {
  let estado = semente >>> 0 || 1;
  const proximo = () => {
    estado ^= estado << 13; estado >>>= 0;
    estado ^= estado >>> 17;
    estado ^= estado << 5; estado >>>= 0;
    return estado / 2 ** 32;
  };
  const acoes = [];
  let aberto = false;
  while (acoes.length < quantas) {
    const r = proximo();
    let acao;
    if (!aberto) acao = 'scenario';
    else acao = r < 0.2 ? 'scenario' : r < 0.85 ? 'search' : 'close';
    acoes.push(acao);
    aberto = acao !== 'close';
  }
  return acoes;
}

// The views the module answers for a run, as casas-cli --format json writes them.
export function vistasDoModulo(Casas, acoes, estado = 0) {
  const s = new Casas.Sessao(estado);
  const vistas = [];
  try {
    for (const acao of acoes) {
      if (acao === 'scenario') vistas.push(s.abrirCenario());
      else if (acao === 'search') vistas.push(s.buscar());
      else s.fecharCenario();
    }
  } finally {
    s.delete();
  }
  return vistas.length ? '[\n  ' + vistas.join(',\n  ') + '\n]\n' : '[]\n';
}

// casas-cli's views of the same run: a closed window is no action of its (the next scenario
// closes the previous one).
export function vistasDoCli(casasCli, acoes, estado = 0) {
  const dir = mkdtempSync(path.join(tmpdir(), 'casas-'));
  try {
    const arquivo = path.join(dir, 'acoes');
    writeFileSync(arquivo, acoes.filter((a) => a !== 'close').join('\n') + '\n');
    return execFileSync(casasCli, ['--state', String(estado), '--format', 'json', '--stats', '--actions', arquivo],
      { encoding: 'utf8', maxBuffer: 1 << 30 });
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}
