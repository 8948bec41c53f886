// SPDX-License-Identifier: MIT
// What one row of a comparison came to, for every front end that shows it (the companion's table,
// CSV and JSON, the window's table): the runs' best costs' least, sum (for the mean) and greatest,
// how many reached the optimum (or the bound), the worse exchanges kept, the best costs summed at
// each tenth of the trials, and the spread of the final costs.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ComparacaoDoLaboratorio.h"

struct TResumoDaLinha {
    std::int32_t melhor = 0, pior = 0;
    std::int64_t somaDosMelhores = 0;
    std::int64_t noOtimo = 0;
    std::int64_t somaDasPiores = 0;
    std::vector<std::int64_t> somaNosMarcos; // one a tenth of the trials
    std::int32_t menorFinal = 0, medianaFinal = 0, maiorFinal = 0;
};

// The row's runs ended so far (none: all zeros).
TResumoDaLinha Resumir(const TLinhaDaComparacao& linha);

// soma / n to two decimals, rounded half away from zero, from integers alone, so that every
// front end writes the same mean ("6400.00"); n must be above 0.
std::string MediaComDuasCasas(std::int64_t soma, std::int64_t n);
