// SPDX-License-Identifier: MIT
// Hands a file the page made to the browser's own download, under the given name.

export function descarregar(conteudo, nome) {
  const endereco = URL.createObjectURL(conteudo);
  const ligacao = document.createElement('a');
  ligacao.href = endereco;
  ligacao.download = nome;
  document.body.append(ligacao);
  ligacao.click();
  ligacao.remove();
  setTimeout(() => URL.revokeObjectURL(endereco), 60000);
}
