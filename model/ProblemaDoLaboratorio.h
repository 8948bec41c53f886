// SPDX-License-Identifier: MIT
// A laboratory problem: the artists' styles, the placement every run starts from, and the rule
// of the penalty. An exchange moves nights between houses and never changes how many nights a
// house has, so every run of a problem searches the same placements: every way of spreading
// and ordering the starting placement's nights over houses of the same sizes.
#pragma once

#include <cstdint>
#include <vector>

#include "CasasDoLaboratorio.h"
#include "RegraDePenalidade.h"

struct TProblema {
    TRegra Regra = TRegra::Nenhuma;
    std::vector<std::int32_t> EstiloDoArtista; // each artist's style, an index below Estilos
    std::int32_t Estilos = 0;                  // how many styles there are
    TCasasDoLaboratorio Inicial;               // where every run starts
};

// Refuses, with std::invalid_argument, a problem whose runs could not work: fewer than two
// houses, an empty house, an artist or style out of range.
void ValidarProblema(const TProblema& problema);

// Nights whose artist's style is not the style the night wants: the same for every placement
// of a problem, since an exchange moves a night with its artist.
std::int32_t ContarDiferentes(const TProblema& problema, const TCasasDoLaboratorio& casas);

// The rule's count for a placement. contagem is working space, left all zeros as found (sized
// here on first use), so that a run can count millions of times without allocating.
std::int32_t ContarPenalidade(const TProblema& problema, const TCasasDoLaboratorio& casas,
                              std::vector<std::int32_t>& contagem);
std::int32_t ContarPenalidade(const TProblema& problema, const TCasasDoLaboratorio& casas);
