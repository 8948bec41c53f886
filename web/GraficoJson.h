// SPDX-License-Identifier: MIT
// The picture of a scenario's searches as JSON for the page: the very marks the windows paint,
// laid out by the same code at the page's size, its text measured with the advance table of the
// font the page writes in, so that the page only places them. Its shape:
//   titulo, descricao   what the picture is, and what a screen reader hears of it
//   cenario, buscas     the open scenario and its searches
//   largura, altura     the picture's size, in pixels
//   paineis             [{titulo, area: [x, y, width, height], x: [from, to], y: [from, to],
//                       marcasX, marcasY}]: each panel's plot area and the values its axes map
//                       onto it, and its ticks, in those values
//   marcas              in the order they are painted, each {tipo, ...}:
//                       "linha"     {pontos: [x0, y0, x1, y1, ...], cor, espessura, tracejada?, recorte?}
//                       "retangulo" {caixa, preenchimento?, borda?}
//                       "texto"     {texto, inteiro? (the whole of a shortened text), caixa, tamanho,
//                                   negrito?, ancora: "inicio" | "meio" | "fim", cor, vertical?}
//                       "pontos"    {pontos, cor, forma: "circulo" | "triangulo", tamanho, recorte?}
//                       a box is [x, y, width, height]; a text is centred vertically in its box; a
//                       "recorte" is the plot area a mark is kept inside.
#pragma once

#include <string>

#include "DadosDoGrafico.h"
#include "Desenho.h"
#include "MedidasDoGrafico.h"
#include "NavegacaoDaBusca.h"

// The picture laid out as the page gets it, in Portuguese, at `medidas` (by default a saved
// picture's size).
TDesenho DesenhoDaPagina(const TDadosDoGrafico& dados, const TMedidasDoGrafico& medidas = {});

// That picture as JSON. A size outside 480 by 300 to 10000 by 10000 pixels throws
// std::invalid_argument.
std::string GraficoComoJson(const TDadosDoGrafico& dados, const TMedidasDoGrafico& medidas = {});

// "Busca" as the page shows it: the picture, as above, of what `vista` shows (the whole run or the
// one search zoomed into), with
//   nome                the picture's name for a screen reader
//   ampliacao, ampliada while zoomed, what the window says of it and the search's number; "" and
//                       null otherwise
std::string BuscaComoJson(const TNavegacaoDaBusca& vista, const TMedidasDoGrafico& medidas);

// The readout of the trial picked in `vista`, in a picture laid out at `medidas`:
//   {tentativa, x, texto, mudou}: the trial (from 0, among the shown ones) and the x of its middle
//   (both null while none is picked), its figures in words (or how to pick one), and whether the
//   pick just changed, so that the page says it only then.
std::string LeituraComoJson(const TNavegacaoDaBusca& vista, const TMedidasDoGrafico& medidas, bool mudou);
