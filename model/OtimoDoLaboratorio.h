// SPDX-License-Identifier: MIT
// The least cost any run of a problem could reach. The style count is the same for every
// placement; the rules "repeticao" and "vizinhas" each add up, house by house, a count that
// depends only on how many nights of one artist (or of one style) the house holds, and grows
// by a step that never shrinks. Spreading nights so is a minimum-cost flow from artists (or
// styles) into houses, solved exactly. "ambas" is not of that form: its figure is the sum of
// the two flows' optima, a lower bound, and said to be one.
#pragma once

#include <cstdint>

#include "ProblemaDoLaboratorio.h"
#include "UObjetos.h"

struct TOtimo {
    std::int32_t Custo = 0;      // PesoEstilo * the style count + PesoPenalidade * Penalidade
    std::int32_t Penalidade = 0; // the least penalty (or its lower bound)
    bool Exato = true;           // false: a lower bound, not a placement's cost
};

TOtimo CalcularOtimo(const TProblema& problema, const TPesos& pesos);
