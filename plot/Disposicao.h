// SPDX-License-Identifier: MIT
// The picture of a run's searches, laid out: four panels over one axis of trials across the run
// (the chance of keeping a worse exchange at each level, the temperature, each exchange's draw
// against its threshold, each house's mismatching nights as a heat strip), with every search's
// start marked. Up to 50 searches it shows every trial; beyond, it sums each search up, and its
// axis then counts searches and says so. Plain C++: the windows, the companion and the page
// paint these very marks.
#pragma once

#include "Catalogo.h"
#include "DadosDoGrafico.h"
#include "Desenho.h"
#include "MedidaDoTexto.h"
#include "MedidasDoGrafico.h"
#include "Percurso.h"

TDesenho DisporGrafico(const TDadosDoGrafico& dados, const TPercurso& percurso, const TMedidasDoGrafico& medidas,
                       TIdioma idioma, const TMedidaDoTexto& medida);

// What the picture is, in plain words ("Recozimento simulado: 3 buscas do cenário 1").
std::string TituloDoGrafico(const TDadosDoGrafico& dados, TIdioma idioma);
