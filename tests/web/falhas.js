// SPDX-License-Identifier: MIT
// Linked after the glue of the page's tests' own module (emcc --post-js), inside CasasModule:
// the switch of its executor (ExecutorQueFalha.cpp) on the page's global object, where a page
// test reaches it with pagina.evaluate.
globalThis.falharNaProximaBusca = (texto) => Module.falharNaProximaBusca(texto);
