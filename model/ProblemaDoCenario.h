// SPDX-License-Identifier: MIT
// The laboratory's built-in instance starting from the placement a scenario holds now, so that
// the window "Busca" can hand its scenario to the laboratory as it stands: the same artists,
// styles and nights as "embutida", the houses as the scenario left them. Only read: the
// scenario and the program's random source stay as they are.
#pragma once

#include "ProblemaDoLaboratorio.h"
#include "UObjetos.h"

// Refuses, with std::invalid_argument, a placement the built-in instance cannot hold (a night
// with no artist, or with a style or artist the instance does not have).
TProblema ProblemaDoCenario(const TEntrada& entrada, const TSolucao& solucao, TRegra regra);
