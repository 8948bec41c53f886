// SPDX-License-Identifier: MIT
// The houses' Diferentes in house order, as the last evaluation left them.
#pragma once

#include <cstdint>
#include <vector>

#include "UObjetos.h"

inline std::vector<std::int32_t> DiferentesDasCasas(const TSolucao& solucao)
{
    std::vector<std::int32_t> d;
    for (std::int32_t h = 0; h < solucao.Casas.Count(); ++h)
        d.push_back(solucao.Casas[h].Diferentes);
    return d;
}
