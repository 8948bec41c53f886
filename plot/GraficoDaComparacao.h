// SPDX-License-Identifier: MIT
// The laboratory's comparison as the picture lays it out: each row named by its kind of run and
// what its schedule changes from the program's, with its runs' final costs and mean best costs.
#pragma once

#include <string>

#include "ComparacaoDoLaboratorio.h"
#include "GraficoDoLaboratorio.h"

// "recozimento alfa=0.5,iteracoes=20": the kind, and the schedule's values that are not the
// program's (the kind alone for the program's schedule).
std::string RotuloDaLinha(const TLinhaDaComparacao& linha);

TComparacaoParaDesenhar ParaDesenhar(const TComparacao& comparacao);

// The companion's picture: 800 pixels wide, texts 13 pixels high, in English, measured with the
// estimate the page shares, so it is laid out alike wherever it is made.
TMarcasDoLaboratorio MarcasDaComparacao(const TComparacao& comparacao, TIdiomaDoGrafico idioma);
