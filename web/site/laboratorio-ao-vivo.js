// SPDX-License-Identifier: MIT
// The laboratory's live run: the choices of the run (and the instance and rule above it), the
// controls that run it, step it or take it to its end in its worker, and the picture the worker
// lays out, painted once a frame whatever the number of trials. The run's choices and the trial
// it stands at live in the address, so a link reopens the very run at the very trial.

import { pintarMarcas } from './laboratorio-pintor.js';

export const CHAVES_DA_CORRIDA = ['esquemaDaCorrida', 'tipoDaCorrida', 'semente', 'ritmo', 'tentativa'];
const ALTURA = 480;
const TAMANHO = 12;

export function iniciarCorridaAoVivo({ escolhasDaInstancia, escreverEndereco }) {
  const formulario = document.getElementById('corrida');
  const canvas = document.getElementById('GraficoDaCorrida');
  const estado = document.getElementById('EstadoDaCorrida');
  const ligacao = document.getElementById('LigacaoDaCorrida');
  const trabalhador = new Worker('laboratorio-corrida.js');
  let preparada = null; // the choices of the run the worker holds, as text
  let ultimo = null; // the worker's last word
  let pedido = null; // the frame that paints it
  let quadros = 0;

  const largura = () => Math.max(360, Math.min(1200, Math.floor(canvas.parentElement.clientWidth || 640)));

  function escolhas() {
    const f = formulario.elements;
    return { ...escolhasDaInstancia(), esquema: f.esquemaDaCorrida.value.trim() || 'padrao', tipo: f.tipoDaCorrida.value,
      semente: f.semente.value };
  }

  function endereco(tentativa) {
    const f = formulario.elements;
    const p = new URLSearchParams();
    for (const [nome, valor] of Object.entries(escolhasDaInstancia())) p.set(nome, valor);
    p.set('esquemaDaCorrida', f.esquemaDaCorrida.value.trim() || 'padrao');
    p.set('tipoDaCorrida', f.tipoDaCorrida.value);
    p.set('semente', f.semente.value);
    p.set('ritmo', f.ritmo.value);
    p.set('tentativa', String(tentativa));
    return p;
  }

  function preparar(ate = 0) {
    const e = escolhas();
    preparada = JSON.stringify(e);
    trabalhador.postMessage({ tipo: 'preparar', escolhas: e, largura: largura(), altura: ALTURA, tamanho: TAMANHO, ate });
  }

  // A command on the run the form names: a new run first when the choices have changed.
  function comandar(mensagem) {
    if (preparada !== JSON.stringify(escolhas())) preparar();
    trabalhador.postMessage(mensagem);
  }

  function pintar() {
    pedido = null;
    if (!ultimo || !ultimo.marcas) return;
    pintarMarcas(canvas, ultimo.marcas);
    document.documentElement.dataset.quadrosDaCorrida = String(++quadros);
  }

  trabalhador.onmessage = ({ data }) => {
    if (data.falha !== undefined) {
      preparada = null;
      estado.textContent = `A corrida não pôde ser feita: ${data.falha}`;
      document.documentElement.dataset.corrida = 'falhou';
      return;
    }
    ultimo = data;
    document.documentElement.dataset.tentativaDaCorrida = String(data.tentativas);
    if (pedido === null) pedido = requestAnimationFrame(pintar);
    // Said when the run stands still, not at every frame of a running one.
    if (data.rodando) {
      if (document.documentElement.dataset.corrida !== 'rodando') estado.textContent = 'A correr…';
      document.documentElement.dataset.corrida = 'rodando';
      return;
    }
    // A run that stands still is painted at once, so its picture and its words agree.
    if (pedido !== null) cancelAnimationFrame(pedido);
    pintar();
    estado.textContent = data.marcas.alternativa;
    document.documentElement.dataset.corrida = data.terminada ? 'terminada' : 'parada';
    const p = endereco(data.tentativas);
    ligacao.href = '?' + p;
    escreverEndereco(p, CHAVES_DA_CORRIDA);
  };
  trabalhador.onerror = (evento) => {
    preparada = null;
    estado.textContent = `A corrida não pôde ser feita: ${evento.message}`;
    document.documentElement.dataset.corrida = 'falhou';
  };

  document.getElementById('Executar').addEventListener('click', () =>
    comandar({ tipo: 'executar', porSegundo: Number(formulario.elements.ritmo.value) }));
  document.getElementById('Pausar').addEventListener('click', () => { if (preparada) trabalhador.postMessage({ tipo: 'pausar' }); });
  document.getElementById('Passo').addEventListener('click', () => comandar({ tipo: 'passo' }));
  document.getElementById('AteAoFim').addEventListener('click', () => comandar({ tipo: 'ateAoFim' }));
  document.getElementById('Recomecar').addEventListener('click', () => preparar());
  formulario.addEventListener('submit', (evento) => evento.preventDefault());
  let medida = largura();
  new ResizeObserver(() => {
    if (largura() === medida) return;
    medida = largura();
    trabalhador.postMessage({ tipo: 'medida', largura: medida, altura: ALTURA });
  }).observe(canvas.parentElement);

  return {
    // The run a link names, opened at the trial it names.
    abrir(p) {
      const f = formulario.elements;
      for (const nome of ['esquemaDaCorrida', 'tipoDaCorrida', 'semente', 'ritmo']) if (p.has(nome)) f[nome].value = p.get(nome);
      preparar(Number(p.get('tentativa')) || 0);
    },
  };
}
