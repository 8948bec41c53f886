// SPDX-License-Identifier: MIT
// The picture of a scenario's searches as JSON for the page: the very marks the windows paint,
// laid out by the same code at the page's size, its text measured with the advance table of the
// font the page writes in, so that the page only places them. Its shape is described at the top
// of Ligacoes.cpp.
#pragma once

#include <string>

#include "DadosDoGrafico.h"
#include "Desenho.h"
#include "MedidasDoGrafico.h"

// The picture laid out as the page gets it, in Portuguese, at `medidas` (by default a saved
// picture's size).
TDesenho DesenhoDaPagina(const TDadosDoGrafico& dados, const TMedidasDoGrafico& medidas = {});

// That picture as JSON.
std::string GraficoComoJson(const TDadosDoGrafico& dados, const TMedidasDoGrafico& medidas = {});
