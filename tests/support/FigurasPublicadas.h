// SPDX-License-Identifier: MIT
// The program's published figures: what the windows show after every start, which the tests
// hold the program to. Written once, here; the shell and Python tests read them from this file
// (tests/support/figuras.sh, figuras.py).
#pragma once

#include <cstdint>

inline constexpr std::int32_t kTotalDoPrimeiroCenario = 3250; // the first scenario after a start
inline constexpr std::int32_t kTotalDoSegundoCenario = 3300;  // the second, after an unsearched first
inline constexpr std::int32_t kTotalAposUmaBusca = 3350;      // the second, after a search in the first
inline constexpr int kSorteiosDoCenario = 72;                 // draws of a click on "Solução Inicial"
inline constexpr int kSorteiosDaBusca = 465;                  // draws of a click on "Simulate Annealing"
