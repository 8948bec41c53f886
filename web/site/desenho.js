// SPDX-License-Identifier: MIT
// The picture of the searches, drawn as SVG from what the session's grafico() computes.

export function desenharBusca() {
  throw new Error('A imagem da busca ainda não está disponível');
}
