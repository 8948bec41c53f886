// SPDX-License-Identifier: MIT
// A scenario: what one click on "Solução Inicial" builds (the fixed instance, a placed solution
// drawn from the random source as it stands, the objective's weights), and the search that a
// click on "Simulate Annealing" runs on it. The windows, the command-line companion and the
// tests all build it from these pieces.
#pragma once

#include <cstdint>
#include <memory>

#include "Recozimento.h"
#include "UObjetos.h"

// The objective's weights of every scenario.
inline constexpr TPesos kPesos{.PesoEstilo = 50, .PesoPenalidade = 100};

// The settings of the results window's search: 10 trials a level, from 10000000 down by the
// factor 0.0975 while above 0.01 (nine levels).
inline constexpr TParametrosDaBusca kBuscaDoBotao{
    .Iteracoes = 10, .TempInicial = 10000000.0, .TempFinal = 0.01, .Alfa = 0.0975};

// The scenario's steps, one by one: the instance filled with the built-in data (of the built-in
// sizes unless given others, as benchmarks and stress tests do); a solution on its houses with
// its initial placement (the click's only draws); the weights.
std::unique_ptr<TEntrada> CriarEntrada();
std::unique_ptr<TEntrada> CriarEntrada(const TTamanhoDaEntrada& tamanho);
std::unique_ptr<TSolucao> CriarSolucao(const TEntrada& entrada);
std::unique_ptr<TPesos> CriarPesos();

// The search of the results window's button on the given solution, which on return holds the
// best solution found; the observer hears of every trial.
void BuscarComoOBotao(std::unique_ptr<TSolucao>& solucao, const TEntrada& entrada, const TPesos& pesos,
                      const TObservacao& observar = {});

// A whole scenario of the model alone, its steps run in the click's order.
struct TCenario {
    std::unique_ptr<TEntrada> Entrada = CriarEntrada();
    std::unique_ptr<TSolucao> Solucao = CriarSolucao(*Entrada);
    TPesos Pesos = kPesos;

    // A click on "Simulate Annealing".
    void Buscar(const TObservacao& observar = {}) { BuscarComoOBotao(Solucao, *Entrada, Pesos, observar); }
};
