// SPDX-License-Identifier: MIT
// The rules that turn on a solution's second penalty in the laboratory. Each counts something
// about how the nights are spread over the houses, so that exchanging nights between two houses
// changes the cost (the style count alone never does). The program itself has no such rule.
#pragma once

#include <string_view>

#include "Nomes.h"

enum class TRegra {
    Nenhuma,   // "nenhuma": no penalty, as in the program
    Repeticao, // "repeticao": each night of an artist already placed in the same house
    Vizinhas,  // "vizinhas": each two consecutive nights of a house whose artists share a style
    Ambas,     // "ambas": repeticao and vizinhas together
};

// Every rule by its name, in the order the help lists them.
inline constexpr TNomes<TRegra, 4> kNomesDasRegras{{
    {TRegra::Nenhuma, "nenhuma"},
    {TRegra::Repeticao, "repeticao"},
    {TRegra::Vizinhas, "vizinhas"},
    {TRegra::Ambas, "ambas"},
}};

inline std::string_view NomeDaRegra(TRegra regra)
{
    return NomeNaTabela(kNomesDasRegras, regra);
}
