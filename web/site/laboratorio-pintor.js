// SPDX-License-Identifier: MIT
// The laboratory's pictures on a canvas: the module lays out every mark (positions, ticks,
// words, colours); this only places them, in order: rectangles, lines, then texts on their
// baselines, at the device's pixel density.

export function pintarMarcas(canvas, marcas) {
  const densidade = window.devicePixelRatio || 1;
  const largura = Math.ceil(marcas.largura);
  const altura = Math.ceil(marcas.altura);
  if (canvas.width !== Math.round(largura * densidade) || canvas.height !== Math.round(altura * densidade)) {
    canvas.width = Math.round(largura * densidade);
    canvas.height = Math.round(altura * densidade);
    canvas.style.aspectRatio = `${largura} / ${altura}`;
    canvas.style.maxWidth = `${largura}px`;
  }
  const c = canvas.getContext('2d');
  c.setTransform(densidade, 0, 0, densidade, 0, 0);
  c.fillStyle = marcas.fundo;
  c.fillRect(0, 0, largura, altura);
  c.lineWidth = 1;
  for (const r of marcas.retangulos) {
    if (r.preenchimento) {
      c.fillStyle = r.preenchimento;
      c.fillRect(r.x, r.y, r.largura, r.altura);
    }
    if (r.contorno) {
      c.strokeStyle = r.contorno;
      c.lineWidth = 1;
      c.strokeRect(r.x, r.y, r.largura, r.altura);
    }
  }
  c.lineCap = 'butt';
  for (const t of marcas.tracos) {
    const p = t.pontos;
    c.beginPath();
    c.moveTo(p[0], p[1]);
    for (let i = 2; i < p.length; i += 2) c.lineTo(p[i], p[i + 1]);
    c.setLineDash(t.tracejado ? [4, 3] : []);
    c.lineWidth = t.espessura;
    c.strokeStyle = t.cor;
    c.stroke();
  }
  c.setLineDash([]);
  c.textBaseline = 'alphabetic';
  for (const t of marcas.textos) {
    c.font = `${t.negrito ? 'bold ' : ''}${t.tamanho}px "Liberation Sans", Arial, sans-serif`;
    c.textAlign = t.ancora;
    c.fillStyle = t.cor;
    c.fillText(t.texto, t.x, t.y);
  }
  canvas.setAttribute('aria-label', marcas.alternativa);
}
