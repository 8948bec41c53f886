// SPDX-License-Identifier: MIT
// The two clicks that a session replays: "Solução Inicial" (a new scenario) and "Simulate
// Annealing" (a search in the current scenario).
#pragma once

enum class TAcao { Cenario, Busca };

// The action's name in every view: "scenario" or "search".
constexpr const char* NomeDaAcao(TAcao acao)
{
    return acao == TAcao::Cenario ? "scenario" : "search";
}
