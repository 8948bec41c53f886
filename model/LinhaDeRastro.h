// SPDX-License-Identifier: MIT
// One trial of one search in a run of scenarios, with each house's Diferentes as the trial left
// the work solution: what a trace writes and what the picture of a run is drawn from.
#pragma once

#include <cstdint>
#include <vector>

#include "Recozimento.h"

struct TLinhaDeRastro {
    std::uint64_t cenario = 0; // from 1
    std::uint64_t busca = 0;   // from 1 within its scenario
    TTentativa tentativa;
    std::vector<std::int32_t> diferentes;
};
