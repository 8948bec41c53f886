// SPDX-License-Identifier: MIT
// The laboratory's comparison, away from the page: the model's module runs here, so the page
// answers input while a comparison runs. A message {escolhas, largura, altura, tamanho} is
// answered {csv, marcas} (the comparison's picture, laid out for that canvas) or {falha}.
importScripts('casas.js');

const modulo = CasasModule();

self.onmessage = async ({ data }) => {
  try {
    const Casas = await modulo;
    self.postMessage(Casas.compararLaboratorioComGrafico(data.escolhas, data.largura, data.altura, data.tamanho));
  } catch (falha) {
    self.postMessage({ falha: falha instanceof Error ? falha.message : String(falha) });
  }
};
