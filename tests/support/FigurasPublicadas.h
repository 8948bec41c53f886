// SPDX-License-Identifier: MIT
// The program's published figures: what the windows show after every start, which the tests
// hold the program to. Written once, here; the shell and Python tests read them from this file
// (tests/support/figuras.sh, figuras.py), the JavaScript ones too (figuras.mjs): keep each
// figure on one line as it stands, and each row of a table on one line of its own.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

inline constexpr std::int32_t kTotalDoPrimeiroCenario = 3250; // the first scenario after a start
inline constexpr std::int32_t kTotalDoSegundoCenario = 3300;  // the second, after an unsearched first
inline constexpr std::int32_t kTotalAposUmaBusca = 3350;      // the second, after a search in the first
inline constexpr int kSorteiosDoCenario = 72;                 // draws of a click on "Solução Inicial"
inline constexpr int kSorteiosDaBusca = 465;                  // draws of a click on "Simulate Annealing"

// The results window's table header, as the stored layout writes it (UTF-8: the character after
// each N is the degree sign).
inline constexpr std::array<std::array<std::string_view, 5>, 1> kCabecalhoDosResultados{{
    {"CASAS", "NOME", "N° de artista com estilo diferente da casa", "N° de noites", "Fnc. Objetivo"},
}};

// The results window's table in the first scenario after a start, row by row: the house, its
// name, its nights whose artist's style differs from the night's, its nights, its objective.
inline constexpr std::array<std::array<std::string_view, 5>, 6> kTabelaDoPrimeiroCenario{{
    {"Casa 0", "N. da casa: 0", "12", "12", "600"},
    {"Casa 1", "N. da casa: 1", "9", "12", "450"},
    {"Casa 2", "N. da casa: 2", "10", "12", "500"},
    {"Casa 3", "N. da casa: 3", "10", "12", "500"},
    {"Casa 4", "N. da casa: 4", "12", "12", "600"},
    {"Casa 5", "N. da casa: 5", "12", "12", "600"},
}};
