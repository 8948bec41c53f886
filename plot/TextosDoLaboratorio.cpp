// SPDX-License-Identifier: MIT
#include "TextosDoLaboratorio.h"

#include <cstdio>

namespace {

// Holds the two constant catalogues, picks one by language and writes numbers with the chosen
// catalogue's decimal mark. Both are filled by position, so each entry must stand where its field
// stands in TTextosDoLaboratorio: two swapped texts would still compile and show up in the wrong
// place. The catalogues are static constants, so the reference TextosDoLaboratorio returns stays
// good for the whole run. EscreverNumero takes nothing but the decimal mark from the catalogue it
// is given.
constexpr TTextosDoLaboratorio kPortugues{
    ',',
    "Corrida ao vivo: ",
    "O custo atual e o melhor custo ao longo das tentativas, cada troca pior mantida marcada por baixo, a "
    "temperatura de cada nível e a linha do ótimo.",
    "Comparação das corridas",
    "Cada linha mostra o melhor custo a que chegou a corrida de cada semente: a caixa vai do primeiro ao terceiro "
    "quartil, o traço "
    "é a mediana e os bigodes vão do menor ao maior.",
    "O melhor custo médio das sementes a cada décimo das tentativas, uma linha por corrida.",
    "Custo",
    "Tentativas",
    "Parte das tentativas",
    "Temperatura",
    "Temperatura 0: só ficam as trocas que não sobem o custo.",
    "custo atual",
    "melhor custo",
    "troca pior mantida",
    "ótimo",
    "limite inferior",
    "o ótimo de cada linha, a tracejado verde (os pesos diferem)",
    "ótimo de cada linha, na sua cor",
    "distância ao ótimo",
    "distância ao limite inferior",
    "de",
    "Nenhuma tentativa ainda.",
};

constexpr TTextosDoLaboratorio kIngles{
    '.',
    "Live run: ",
    "The current and the best cost over the trials, each worse exchange kept marked below, the temperature of "
    "each level and the line of the optimum.",
    "Comparison of the runs",
    "Each row shows the best cost each seed's run reached: the box runs from the first to the third quartile, the bar "
    "is "
    "the median and the whiskers run from the least to the greatest.",
    "The seeds' mean best cost at each tenth of the trials, one line per run.",
    "Cost",
    "Trials",
    "Share of the trials",
    "Temperature",
    "Temperature 0: only exchanges that do not raise the cost stay.",
    "current cost",
    "best cost",
    "worse exchange kept",
    "optimum",
    "lower bound",
    "each row's optimum, dashed green (the weights differ)",
    "each row's optimum, in its colour",
    "gap to the optimum",
    "gap to the lower bound",
    "of",
    "No trial yet.",
};

} // namespace

const TTextosDoLaboratorio& TextosDoLaboratorio(TIdiomaDoGrafico idioma)
{
    // A value other than Ingles gets the Portuguese texts, so a new language needs its own case
    // here.
    return idioma == TIdiomaDoGrafico::Ingles ? kIngles : kPortugues;
}

std::string EscreverNumero(double valor, int decimais, const TTextosDoLaboratorio& textos)
{
    char texto[64];
    std::snprintf(texto, sizeof texto, "%.*f", decimais, valor);
    std::string s = texto;
    // A small negative value can round to zero and keep its sign: -0.04 with one decimal prints as
    // "-0.0" and becomes "0.0", while -0.06 prints as "-0.1" and keeps it. The test looks for '.',
    // so it comes before the decimal mark is replaced.
    if (s[0] == '-' && s.find_first_not_of("-0.") == std::string::npos)
        s.erase(0, 1); // no "-0"
    for (char& c : s)
        if (c == '.')
            c = textos.separadorDecimal;
    return s;
}
