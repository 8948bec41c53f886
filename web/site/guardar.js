// SPDX-License-Identifier: MIT
// Saves the picture the page drew: its SVG as it stands, or the same SVG painted on a canvas at
// twice its size and saved as PNG. Both go through the browser's own download.

import { descarregar } from './descarregar.js';
import { mostrarMensagem, textoDaFalha } from './mensagem.js';

export function textoSVG(svg) {
  return '<?xml version="1.0" encoding="UTF-8"?>\n' + new XMLSerializer().serializeToString(svg);
}

export function guardarSVG(svg, nome) {
  descarregar(new Blob([textoSVG(svg)], { type: 'image/svg+xml' }), nome);
}

export function guardarPNG(svg, nome) {
  const largura = Number(svg.getAttribute('width'));
  const altura = Number(svg.getAttribute('height'));
  const escala = 2;
  const endereco = URL.createObjectURL(new Blob([textoSVG(svg)], { type: 'image/svg+xml' }));
  const figura = new Image();
  figura.onload = () => {
    try {
      const tela = document.createElement('canvas');
      tela.width = largura * escala;
      tela.height = altura * escala;
      const contexto = tela.getContext('2d');
      contexto.fillStyle = '#ffffff';
      contexto.fillRect(0, 0, tela.width, tela.height);
      contexto.drawImage(figura, 0, 0, tela.width, tela.height);
      tela.toBlob((png) => {
        if (png) descarregar(png, nome);
        else mostrarMensagem('The PNG picture could not be made');
      }, 'image/png');
    } catch (falha) {
      mostrarMensagem(textoDaFalha(falha));
    } finally {
      URL.revokeObjectURL(endereco);
    }
  };
  figura.onerror = () => {
    URL.revokeObjectURL(endereco);
    mostrarMensagem('The PNG picture could not be made');
  };
  figura.src = endereco;
}
