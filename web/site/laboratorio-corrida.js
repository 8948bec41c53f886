// SPDX-License-Identifier: MIT
// The laboratory's live run, away from the page: the module runs and lays out the run here, and
// the page only paints the marks it is sent. Messages:
//   {tipo: 'preparar', escolhas, largura, altura, tamanho, ate}  a new run, advanced to trial `ate`
//   {tipo: 'executar', porSegundo}  trials at that pace (0: as fast as it goes), until the end
//   {tipo: 'pausar'} | {tipo: 'passo'} | {tipo: 'ateAoFim'} | {tipo: 'medida', largura, altura}
// each answered, as the run moves, with {marcas, tentativas, total, terminada, rodando} (at most
// one a frame), or {falha} with the module's message.
importScripts('casas.js');

const modulo = CasasModule();
const QUADRO = 1000 / 60; // the longest a slice of trials works before it is drawn
let Casas = null;
let corrida = null;
let medida = { largura: 640, altura: 480, tamanho: 12 };
let rodando = false;
let porSegundo = 0;
let inicio = 0;
let feitasDesdeOInicio = 0;
let proximo = null;

function enviar() {
  self.postMessage({
    marcas: corrida.marcas(medida.largura, medida.altura, medida.tamanho),
    tentativas: corrida.tentativas(),
    total: corrida.total(),
    terminada: corrida.terminada(),
    rodando,
  });
}

// As many trials as fit one slice of time (and as the pace allows), then a picture, then again.
function ciclo() {
  proximo = null;
  if (!rodando || !corrida) return;
  const agora = performance.now();
  const devidas = porSegundo > 0 ? Math.floor(((agora - inicio) / 1000) * porSegundo) - feitasDesdeOInicio : Infinity;
  const limite = agora + QUADRO * 0.6;
  let feitas = 0;
  while (feitas < devidas && !corrida.terminada() && performance.now() < limite)
    feitas += corrida.avancar(Math.min(devidas - feitas, 500));
  feitasDesdeOInicio += feitas;
  if (corrida.terminada()) rodando = false;
  enviar();
  if (rodando) proximo = setTimeout(ciclo, Math.max(0, QUADRO - (performance.now() - agora)));
}

function parar() {
  rodando = false;
  if (proximo !== null) clearTimeout(proximo);
  proximo = null;
}

function andar(ritmo) {
  parar();
  rodando = true;
  porSegundo = ritmo;
  inicio = performance.now();
  feitasDesdeOInicio = 0;
  ciclo();
}

self.onmessage = async ({ data }) => {
  try {
    Casas = await modulo;
    if (data.tipo === 'preparar') {
      parar();
      if (corrida) corrida.delete();
      corrida = null;
      medida = { largura: data.largura, altura: data.altura, tamanho: data.tamanho };
      corrida = new Casas.CorridaDoLaboratorio(data.escolhas);
      const ate = Math.min(Number(data.ate) || 0, corrida.total());
      while (corrida.tentativas() < ate && corrida.avancar(ate - corrida.tentativas()) > 0);
      enviar();
      return;
    }
    if (data.tipo === 'medida') {
      medida = { ...medida, largura: data.largura, altura: data.altura };
      if (corrida && !rodando) enviar();
      return;
    }
    if (!corrida) return;
    if (data.tipo === 'pausar') {
      parar();
      enviar();
    } else if (data.tipo === 'passo') {
      parar();
      corrida.avancar(1);
      enviar();
    } else if (data.tipo === 'executar') andar(Number(data.porSegundo) || 0);
    else if (data.tipo === 'ateAoFim') andar(0);
  } catch (falha) {
    parar();
    self.postMessage({ falha: falha instanceof Error ? falha.message : String(falha) });
  }
};
