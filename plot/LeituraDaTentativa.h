// SPDX-License-Identifier: MIT
// The readout under the picture of the searches: the figures of the trial a reader points at
// (its search, level, temperature and number, the nights and houses exchanged, the cost before
// and after, the draw against its threshold, kept or undone), and what a picture zoomed into one
// search says. The windows' words (their catalogue's Portuguese, their English sources), in plain
// C++, so that the page says what the windows say.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "Catalogo.h"
#include "DadosDoGrafico.h"

namespace frase::leitura {
inline constexpr TFrase kComoEscolher{
    "Aponte uma tentativa (ou use as setas) para ver os seus números; Enter amplia a sua busca, F5 faz a próxima.",
    "Point at a trial (or use the arrow keys) to see its figures; Enter zooms into its search, F5 runs the next one."};
inline constexpr TFrase kBuscaAntiga{"Uma busca antiga: só o seu resumo é guardado, não as suas tentativas.",
                                     "An older search: only its summary is kept, not its trials."};
inline constexpr TFrase kQual{"Busca %1, nível %2, temperatura %3, tentativa %4 de %5: ",
                              "Search %1, level %2, temperature %3, trial %4 of %5: "};
inline constexpr TFrase kTroca{"noite %1 da casa %2 trocada com a noite %3 da casa %4, ",
                               "night %1 of house %2 exchanged with night %3 of house %4, "};
inline constexpr TFrase kCusto{"custo de %1 para %2 (%3); ", "cost %1 to %2 (%3); "};
inline constexpr TFrase kSemMudanca{"sem mudança", "no change"};
inline constexpr TFrase kSemSorteio{"o custo desceu, mantida sem sorteio.", "the cost fell, kept without a draw."};
inline constexpr TFrase kSorteio{"sorteio %1, limiar %2, %3.", "draw %1, threshold %2, %3."};
inline constexpr TFrase kMantida{"mantida", "kept"}, kDesfeita{"desfeita", "undone"};
inline constexpr TFrase kAmpliada{"Ampliada na busca %1 de %2. Backspace, ou outro duplo clique, mostra de novo a "
                                  "corrida inteira; uma nova busca também.",
                                  "Zoomed into search %1 of %2. Backspace, or another double click, shows the whole "
                                  "run again; so does a new search."};
inline constexpr TFrase kCorridaInteira{"A corrida inteira.", "The whole run."};
inline constexpr TFrase kNomeDaImagem{"Imagem das buscas", "Picture of the searches"};
// Every phrase above, for whoever checks them against the windows' catalogue.
inline constexpr TFrase kTodas[] = {kComoEscolher, kBuscaAntiga,    kQual,        kTroca,   kCusto,
                                    kSemMudanca,   kSemSorteio,     kSorteio,     kMantida, kDesfeita,
                                    kAmpliada,     kCorridaInteira, kNomeDaImagem};
} // namespace frase::leitura

// A figure of the readout to four significant digits, as the language writes a decimal ("0,08167"),
// a large or tiny one as a power of ten ("1,235 × 10⁴", "10⁸") rather than "1.235e+04".
std::string AlgarismosDaLeitura(long double valor, TIdioma idioma);

// The figures of trial `tentativa` among the `tentativas` that `mostrados` holds (the whole run,
// or the one search zoomed into), or, while none is picked, how to pick one (nothing before any
// trial).
std::string LeituraDaTentativa(const TDadosDoGrafico& mostrados, std::optional<std::size_t> tentativa,
                               std::size_t tentativas, TIdioma idioma);

// What a picture zoomed into search `busca` of the scenario's `buscas` says, and how to get back.
std::string AvisoDeAmpliacao(std::uint64_t busca, std::uint64_t buscas, TIdioma idioma);
