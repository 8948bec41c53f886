// SPDX-License-Identifier: MIT
// The picture's words, each in the two languages it is drawn in: Portuguese for the windows and
// the page, English for the companion. One catalogue, so that no front end writes a word of its
// own; numbers written as the language writes them (a decimal comma in Portuguese).
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

enum class TIdioma { Portugues, Ingles };

struct TFrase {
    const char* portugues;
    const char* ingles;
};

// The phrase in `idioma`, its "%1", "%2"... replaced by `valores` in order.
std::string Dizer(TIdioma idioma, const TFrase& frase, std::initializer_list<std::string> valores = {});

// "1 busca", "3 buscas".
std::string Contar(TIdioma idioma, std::uint64_t n, const TFrase& singular, const TFrase& plural);

// A number with `casas` decimals, as the language writes it: "0,25" or "0.25".
std::string Decimal(TIdioma idioma, double valor, int casas);

// A whole number as the language writes it, a minus sign (U+2212) before a negative one.
std::string Inteiro(long long valor);

namespace frase {
inline constexpr TFrase kBusca{"busca", "search"}, kBuscas{"buscas", "searches"};
inline constexpr TFrase kCenario{"cenário", "scenario"}, kCenarios{"cenários", "scenarios"};
inline constexpr TFrase kAcao{"ação", "action"}, kAcoes{"ações", "actions"};
inline constexpr TFrase kTentativa{"tentativa", "trial"}, kTentativas{"tentativas", "trials"};
} // namespace frase
