// SPDX-License-Identifier: MIT
// A static server of one folder on 127.0.0.1 and a free port, as any web server would serve the
// site: each file with its type (.wasm as application/wasm), nothing outside the folder.

import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import path from 'node:path';

const tipos = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
};

// Resolves once the server listens; `endereco` is its http://127.0.0.1:PORT/, `pedidos` every
// path asked for, so a test can tell that nothing was fetched from elsewhere.
export async function servirPasta(pasta, extras = {}) {
  const raiz = path.resolve(pasta);
  const pedidos = [];
  const servidor = createServer(async (pedido, resposta) => {
    const caminho = decodeURIComponent(new URL(pedido.url, 'http://x').pathname);
    pedidos.push(caminho);
    try {
      const extra = extras[caminho];
      const ficheiro = extra ?? path.join(raiz, caminho.endsWith('/') ? caminho + 'index.html' : caminho);
      if (!extra && !ficheiro.startsWith(raiz + path.sep)) throw new Error('outside');
      const conteudo = await readFile(ficheiro);
      resposta.writeHead(200, {
        'Content-Type': tipos[path.extname(ficheiro)] ?? 'application/octet-stream',
        'Cache-Control': 'no-store',
      });
      resposta.end(conteudo);
    } catch {
      resposta.writeHead(404, { 'Content-Type': 'text/plain' });
      resposta.end('not found');
    }
  });
  await new Promise((pronto, falha) => {
    servidor.once('error', falha);
    servidor.listen(0, '127.0.0.1', pronto);
  });
  return {
    endereco: `http://127.0.0.1:${servidor.address().port}/`,
    pedidos,
    fechar: () => new Promise((pronto) => servidor.close(pronto)),
  };
}
