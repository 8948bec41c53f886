// SPDX-License-Identifier: MIT
// The allocation model: artists placed on the nights of houses, the weights of the objective,
// the fixed instance, solutions with their cost, and the annealing search over them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "TList.h"

class TEntrada;
class TSolucao;
template <class S> struct TObservacaoDe;
using TObservacao = TObservacaoDe<TSolucao>;
struct TParametrosDaBusca;

// The two weights of the objective; both 0 until whoever creates them sets them.
struct TPesos {
    std::int32_t PesoEstilo = 0;     // cost of one night whose artist's style is not the night's
    std::int32_t PesoPenalidade = 0; // weight of a solution's Penalidade
};

// An artist that can be placed on a night.
struct TArtista {
    std::string Nome;   // display name; nothing reads it
    std::string Estilo; // compared byte for byte with a night's Estilo
};

// A night, of the instance's programme or of a house in a solution.
struct TNoite {
    std::string Estilo;       // the style wanted on this night
    std::int32_t Artista = 0; // index into TEntrada::Artistas; -1 = no artist
};

// A house. The instance's houses only lend their names; a solution's houses hold the nights.
struct TCasa {
    std::string Nome;
    TList<TNoite> Noites;        // the house's nights, in order
    std::int32_t Diferentes = 0; // nights whose artist's style differs, as of the last evaluation
    std::int32_t Objetivo = 0;   // PesoEstilo * Diferentes, as of the last evaluation

    // Counts the nights whose artist (looked up in Entrada's artists) has another style.
    void ContarDiferentes(const TEntrada& Entrada);
    // ContarDiferentes, then Objetivo.
    void Avaliar(const TEntrada& Entrada, const TPesos& Pesos);
};

// How many houses, nights and artists the built-in rules make: the built-in instance's sizes
// unless told otherwise.
struct TTamanhoDaEntrada {
    std::int32_t Casas = 6;
    std::int32_t Noites = 12;
    std::int32_t Artistas = 8;
};

// The fixed data of the problem: the houses, the artists and the nights of the programme.
class TEntrada {
public:
    TList<TCasa> Casas;
    TList<TArtista> Artistas;
    TList<TNoite> Noites;

    static std::unique_ptr<TEntrada> Create() { return std::make_unique<TEntrada>(); }

    // Appends the built-in 8 artists, 12 nights and 6 houses (it does not empty the lists first).
    void GerarDados();
    // The same rules for any sizes: artist i is "Nome. do artista: i" with style "A: i+3", night
    // k wants style "A: k", house h is "N. da casa: h". Benchmarks and stress tests use it.
    void GerarDados(const TTamanhoDaEntrada& tamanho);
};

// One complete placement of artists on nights, with its cost.
class TSolucao {
public:
    TList<TCasa> Casas;          // the solution's own houses, in the instance's order
    std::int32_t Penalidade = 0; // a second penalty count; nothing computes it, so it stays 0
    std::int32_t Custo = 0;      // the total cost as of the last Avaliar

    TSolucao() = default;
    // One new house per given house, carrying its name and nothing else.
    explicit TSolucao(const TList<TCasa>& casas);
    static std::unique_ptr<TSolucao> Create(const TList<TCasa>& casas) { return std::make_unique<TSolucao>(casas); }

    // Gives every house one new night per night of the instance, each with a random artist:
    // house by house, night by night, one draw of Random(number of artists) per night.
    void GerarInicial(const TEntrada& Entrada);
    // Leaves Penalidade as it is: the program has no second penalty to compute.
    void CalcularPenalidade(const TEntrada& Entrada);
    // Evaluates every house and returns the sum of their Objetivo.
    std::int32_t SomarCasas(const TEntrada& Entrada, const TPesos& Pesos);
    // Evaluates every house from scratch and sets Custo.
    void Avaliar(const TEntrada& Entrada, const TPesos& Pesos);
    // Moves night NoiteA of house CasaA to the end of house CasaB and night NoiteB of house CasaB
    // to the end of house CasaA. Every index is checked before anything changes.
    void TrocarNoites(std::int32_t CasaA, std::int32_t CasaB, std::int32_t NoiteA, std::int32_t NoiteB);
    // A deep copy that shares no house, list or night with this solution.
    std::unique_ptr<TSolucao> Clonar() const;
};

// Simulated annealing over placements; its one move exchanges a night between two houses.
class TSimAnn {
public:
    // Runs the search on the caller's solution, which on return holds the best solution found
    // (the very same object when nothing strictly better turned up). Iteracoes trials are made
    // at each temperature level, from TempInicial down by the factor Alfa while the temperature
    // stays strictly above TempFinal. Arguments with which the run could never end are refused
    // with std::invalid_argument before anything is drawn or changed.
    void Executar(std::int32_t Iteracoes, std::unique_ptr<TSolucao>& Solucao, double TempInicial, double TempFinal,
                  double Alfa, const TEntrada& Entrada, const TPesos& Pesos);
    // The same run with its settings named, told to the observer before and after every trial.
    void Executar(std::unique_ptr<TSolucao>& Solucao, const TParametrosDaBusca& parametros, const TEntrada& Entrada,
                  const TPesos& Pesos, const TObservacao& observar);
};
