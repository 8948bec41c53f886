// SPDX-License-Identifier: MIT
// A restart's placement: the solution's nights dealt anew over houses of the same sizes, in a
// uniformly drawn order (Fisher and Yates, from the last night down), from the laboratory's
// own source.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "FonteAleatoria.h"
#include "SolucaoDoLaboratorio.h"

inline void EmbaralharNoites(TSolucaoDoLaboratorio& s, TFonteAleatoria& sortear)
{
    std::vector<TNoiteDoLaboratorio> noites;
    for (const TCasaDoLaboratorio& casa : s.Casas.Itens())
        noites.insert(noites.end(), casa.Noites.Itens().begin(), casa.Noites.Itens().end());
    for (std::size_t i = noites.size(); i > 1; --i)
        std::swap(noites[i - 1], noites[static_cast<std::size_t>(sortear(static_cast<std::int32_t>(i)))]);
    std::size_t k = 0;
    for (TCasaDoLaboratorio& casa : s.Casas.Itens())
        for (TNoiteDoLaboratorio& noite : casa.Noites.Itens())
            noite = noites[k++];
}
