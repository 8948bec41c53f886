// SPDX-License-Identifier: MIT
// The laboratory's comparison, away from the page: the model's module runs here, so the page
// answers input while a comparison runs. A message {escolhas} is answered {csv} or {falha}.
importScripts('casas.js');

const modulo = CasasModule();

self.onmessage = async ({ data }) => {
  try {
    const Casas = await modulo;
    self.postMessage({ csv: Casas.compararLaboratorio(data.escolhas) });
  } catch (falha) {
    self.postMessage({ falha: falha instanceof Error ? falha.message : String(falha) });
  }
};
