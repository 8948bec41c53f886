// SPDX-License-Identifier: MIT
// The figures a click builds into a scenario and a search: the objective's weights, and the
// search's trials per level and cooling schedule. The same at every click.
#pragma once

#include <cstdint>

inline constexpr std::int32_t kPesoEstilo = 50;
inline constexpr std::int32_t kPesoPenalidade = 100;

inline constexpr std::int32_t kIteracoes = 10;
inline constexpr double kTempInicial = 10000000.0;
inline constexpr double kTempFinal = 0.01;
inline constexpr double kAlfa = 0.0975;
