// SPDX-License-Identifier: MIT
// The laboratory's page: the experiment is read from the form or from the page's address, runs
// in a Web Worker (the page answers input meanwhile), and its CSV is summed up in a table, one
// row per kind of run on a schedule, and offered for download as the companion writes it.

import { descarregar } from './descarregar.js';
import { iniciarCorridaAoVivo } from './laboratorio-ao-vivo.js';
import { pintarMarcas } from './laboratorio-pintor.js';

const formulario = document.getElementById('experiencia');
const botao = document.getElementById('Comparar');
const estado = document.getElementById('estado');
const tabela = document.getElementById('resultado');
const exportar = document.getElementById('ExportarCSV');
const figuraDaComparacao = document.getElementById('comparacao');
const graficoDaComparacao = document.getElementById('GraficoDaComparacao');

// The choices in the order the comparison's rows take them; the lists repeat in the address.
const TAMANHOS = ['casas', 'noites', 'artistas', 'estilos'];
const COMUNS = ['instancia', ...TAMANHOS, 'sementeDaInstancia', 'regra'];
const UNICAS = [...COMUNS, 'sementes'];

function escolhasDoFormulario() {
  const f = formulario.elements;
  const escolhas = escolhasDaInstancia();
  escolhas.esquemas = f.esquemas.value.split('\n').map((l) => l.trim()).filter((l) => l);
  escolhas.tipos = [...f.tipos].filter((c) => c.checked).map((c) => c.value);
  escolhas.sementes = f.sementes.value;
  return escolhas;
}

// The instance and the rule, which the live run shares with the comparison.
function escolhasDaInstancia() {
  const f = formulario.elements;
  const escolhas = { instancia: f.instancia.value };
  if (f.instancia.value === 'gerada') for (const nome of TAMANHOS) escolhas[nome] = f[nome].value;
  escolhas.sementeDaInstancia = f.sementeDaInstancia.value;
  escolhas.regra = f.regra.value;
  return escolhas;
}

// The address gets `p`'s choices in place of its own under the keys `proprias` (and the shared
// ones), and keeps the others': the comparison and the live run each keep their part of it.
function escreverEndereco(p, proprias) {
  const atual = new URLSearchParams(location.search);
  const resto = new URLSearchParams();
  const trocadas = new Set([...proprias, ...COMUNS, ...p.keys()]);
  for (const [nome, valor] of atual) if (!trocadas.has(nome)) resto.append(nome, valor);
  for (const [nome, valor] of p) resto.append(nome, valor);
  history.replaceState(null, '', '?' + resto);
}

function enderecoDasEscolhas(escolhas) {
  const p = new URLSearchParams();
  for (const nome of UNICAS) if (escolhas[nome] !== undefined) p.set(nome, escolhas[nome]);
  for (const e of escolhas.esquemas) p.append('esquema', e);
  for (const t of escolhas.tipos) p.append('tipo', t);
  return p;
}

// The address's experiment, or null when it has none. What the address leaves out keeps the
// companion's default.
function escolhasDoEndereco(p) {
  if (![...p.keys()].length) return null;
  const escolhas = {};
  for (const nome of UNICAS) if (p.has(nome)) escolhas[nome] = p.get(nome);
  escolhas.esquemas = p.getAll('esquema');
  escolhas.tipos = p.getAll('tipo');
  return escolhas;
}

function preencherFormulario(escolhas) {
  const f = formulario.elements;
  for (const nome of UNICAS) if (escolhas[nome] !== undefined) f[nome].value = escolhas[nome];
  if (escolhas.esquemas.length) f.esquemas.value = escolhas.esquemas.join('\n');
  if (escolhas.tipos.length) for (const c of f.tipos) c.checked = escolhas.tipos.includes(c.value);
  atualizarTamanhos();
}

function atualizarTamanhos() {
  const gerada = formulario.elements.instancia.value === 'gerada';
  for (const nome of TAMANHOS) formulario.elements[nome].disabled = !gerada;
}

// One CSV line's fields: quoted fields may hold commas and doubled quotes.
function camposCsv(linha) {
  const campos = [];
  const padrao = /(?:^|,)(?:"((?:[^"]|"")*)"|([^,]*))/g;
  for (const m of linha.matchAll(padrao)) campos.push(m[1] !== undefined ? m[1].replace(/""/g, '"') : m[2]);
  return campos;
}

function resumir(csv) {
  const [cabecalho, ...linhas] = csv.trimEnd().split('\n');
  const nomes = camposCsv(cabecalho);
  const grupos = new Map();
  for (const linha of linhas) {
    const c = Object.fromEntries(camposCsv(linha).map((v, i) => [nomes[i], v]));
    const chave = c.run + '\n' + c.schedule;
    if (!grupos.has(chave)) grupos.set(chave, { ...c, custos: [] });
    grupos.get(chave).custos.push(Number(c.best_cost));
  }
  return [...grupos.values()];
}

function mostrar(csv) {
  const corpo = tabela.tBodies[0];
  corpo.replaceChildren();
  for (const g of resumir(csv)) {
    const otimo = Number(g.optimum);
    const media = g.custos.reduce((a, b) => a + b, 0) / g.custos.length;
    const celulas = [g.run, g.schedule, g.trials, g.optimum_exact === 'true' ? g.optimum : `≥ ${g.optimum} (limite inferior)`,
      Math.min(...g.custos), media.toFixed(2), Math.max(...g.custos),
      `${g.custos.filter((c) => c === otimo).length} de ${g.custos.length}`];
    const tr = corpo.insertRow();
    for (const texto of celulas) tr.insertCell().textContent = String(texto);
  }
  tabela.hidden = false;
}

const trabalhador = new Worker('laboratorio-trabalho.js');
let ultimoCsv = null;

// The button stays enabled while a comparison runs, so the focus stays on it; a press meanwhile
// is let go.
let comparando = false;

function ocupado(sim) {
  comparando = sim;
  botao.setAttribute('aria-disabled', String(sim));
}

function comparar(escolhas) {
  ocupado(true);
  exportar.disabled = true;
  estado.textContent = 'Comparando…';
  document.documentElement.dataset.estado = 'comparando';
  const largura = Math.max(360, Math.min(1200, Math.floor(tabela.parentElement.clientWidth || 800)));
  trabalhador.postMessage({ escolhas, largura, altura: 560, tamanho: 12 });
}

trabalhador.onmessage = ({ data }) => {
  ocupado(false);
  if (data.falha !== undefined) {
    estado.textContent = `A comparação não pôde ser feita: ${data.falha}`;
    document.documentElement.dataset.estado = 'falhou';
    return;
  }
  ultimoCsv = data.csv;
  mostrar(data.csv);
  figuraDaComparacao.hidden = false;
  pintarMarcas(graficoDaComparacao, data.marcas);
  exportar.disabled = false;
  estado.textContent = 'Comparação pronta.';
  document.documentElement.dataset.estado = 'pronto';
};
trabalhador.onerror = (evento) => {
  ocupado(false);
  estado.textContent = `A comparação não pôde ser feita: ${evento.message}`;
  document.documentElement.dataset.estado = 'falhou';
};

formulario.addEventListener('submit', (evento) => {
  evento.preventDefault();
  if (comparando) return;
  const escolhas = escolhasDoFormulario();
  escreverEndereco(enderecoDasEscolhas(escolhas), ['esquema', 'tipo']);
  comparar(escolhas);
});
formulario.elements.instancia.addEventListener('change', atualizarTamanhos);

exportar.addEventListener('click', () => {
  if (ultimoCsv === null) return;
  descarregar(new Blob([ultimoCsv], { type: 'text/csv' }), 'laboratorio.csv');
});

const aoVivo = iniciarCorridaAoVivo({ escolhasDaInstancia, escreverEndereco });

// A link to an experiment runs it as it arrives: the comparison it names, and the live run it
// names, opened at its trial.
const parametros = new URLSearchParams(location.search);
const temCorrida = parametros.has('tipoDaCorrida');
const temComparacao = ['esquema', 'tipo', 'sementes'].some((nome) => parametros.has(nome)) ||
  (!temCorrida && [...parametros.keys()].length > 0);
const doEndereco = escolhasDoEndereco(parametros);
atualizarTamanhos();
if (doEndereco) preencherFormulario(doEndereco);
if (temCorrida) aoVivo.abrir(parametros);
if (temComparacao) comparar(doEndereco);
else document.documentElement.dataset.estado = 'pronto';
