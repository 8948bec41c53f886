// SPDX-License-Identifier: MIT
// The two clicks that casas-cli replays: "Solução Inicial" (a new scenario) and "Simulate
// Annealing" (a search in the current scenario).
#pragma once

enum class TAcao { Cenario, Busca };
