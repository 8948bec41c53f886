// SPDX-License-Identifier: MIT
// The laboratory's comparison made a slice at a time, so that a window answers its user while
// it runs: every asked kind of run on every asked schedule, each over seeds 0 to N - 1, run by
// run in the order casas-cli lab writes them, each run to the bit the companion's.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "CorridaEmPassos.h"
#include "OtimoDoLaboratorio.h"

struct TLinhaEmFatias {
    TTipoDeCorrida tipo;
    TEsquema esquema;
    std::int64_t tentativas = 0;
    TOtimo otimo;                              // under the schedule's weights
    std::vector<TResultadoDaCorrida> corridas; // seed 0 first, as they end
};

// What a row's runs came to: their best costs' least, mean and greatest, how many reached the
// optimum (or the bound), the worse exchanges kept per run, and the spread of their final costs.
struct TResumoDaLinha {
    std::int32_t melhor = 0, pior = 0;
    std::int64_t somaDosMelhores = 0; // over the runs, for their mean
    std::int64_t noOtimo = 0;
    std::int64_t somaDasPiores = 0; // worse exchanges kept, over the runs
    std::int32_t menorFinal = 0, medianaFinal = 0, maiorFinal = 0;
};

TResumoDaLinha Resumir(const TLinhaEmFatias& linha);

class TComparacaoEmFatias {
public:
    // Every schedule is checked (std::invalid_argument) before anything runs.
    TComparacaoEmFatias(const TProblema& problema, const std::vector<TEsquema>& esquemas,
                        const std::vector<TTipoDeCorrida>& tipos, std::uint32_t sementes);

    // Makes up to `tentativas` more trials, across runs; false once every run has ended.
    bool Avancar(std::int64_t tentativas);
    bool Terminada() const { return linha_ >= linhas_.size(); }
    const std::vector<TLinhaEmFatias>& Linhas() const { return linhas_; }
    // Runs ended, and runs in all.
    std::int64_t Feitas() const { return feitas_; }
    std::int64_t Todas() const { return static_cast<std::int64_t>(linhas_.size()) * sementes_; }

private:
    TProblema problema_;
    std::uint32_t sementes_;
    std::vector<TLinhaEmFatias> linhas_;
    std::size_t linha_ = 0;
    std::unique_ptr<TCorridaEmPassos> corrida_; // the run under way
    std::int64_t feitas_ = 0;
};
