// SPDX-License-Identifier: MIT
// The laboratory's runs, each made from a problem, a schedule and a seed of the laboratory's
// own source, and so repeatable to the bit. The three kinds make the same number of trials (the
// schedule's), so that what they reach can be compared fairly.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "EsquemaDaBusca.h"
#include "Nomes.h"
#include "ProblemaDoLaboratorio.h"

enum class TTipoDeCorrida {
    Recozimento, // "recozimento": the program's annealing loop, on the schedule's temperatures
    Descida,     // "descida": temperature 0, every exchange that does not raise the cost is kept
    Reinicios,   // "reinicios": descents from kReinicios placements, the first the problem's own,
                 // the others shuffled from its nights
};

inline constexpr std::int32_t kReinicios = 10;

inline constexpr TNomes<TTipoDeCorrida, 3> kNomesDosTipos{{
    {TTipoDeCorrida::Recozimento, "recozimento"},
    {TTipoDeCorrida::Descida, "descida"},
    {TTipoDeCorrida::Reinicios, "reinicios"},
}};

inline std::string_view NomeDoTipo(TTipoDeCorrida tipo)
{
    return NomeNaTabela(kNomesDosTipos, tipo);
}

struct TResultadoDaCorrida {
    std::int32_t CustoInicial = 0;      // the problem's starting placement
    std::int32_t CustoFinal = 0;        // the placement the run ends on
    std::int32_t MelhorCusto = 0;       // the lowest cost it met
    std::int64_t Tentativas = 0;        // trials made
    std::int64_t TentativaDoMelhor = 0; // the trial that first met the best (0: the start)
    std::int64_t PioresMantidas = 0;    // exchanges kept although they raised the cost
    std::vector<std::int32_t> Marcos;   // the best cost after each tenth of the trials
    friend bool operator==(const TResultadoDaCorrida&, const TResultadoDaCorrida&) = default;
};

inline constexpr std::int32_t kMarcos = 10;

// Refuses a bad problem or schedule with std::invalid_argument before anything runs.
TResultadoDaCorrida ExecutarCorrida(const TProblema& problema, TTipoDeCorrida tipo, const TEsquema& esquema,
                                    std::uint32_t semente);
