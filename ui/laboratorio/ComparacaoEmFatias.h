// SPDX-License-Identifier: MIT
// The laboratory's comparison made a slice at a time, so that a window answers its user while
// it runs: the companion's own comparison (every asked kind of run on every asked schedule, each
// over seeds 0 to N - 1), filled run by run in the order casas-cli lab writes them, each run to
// the bit the companion's, so that the window's table and picture are the companion's.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "ComparacaoDoLaboratorio.h"
#include "CorridaEmPassos.h"
#include "ResumoDaLinha.h"

class TComparacaoEmFatias {
public:
    // Every schedule is checked (std::invalid_argument) before anything runs.
    TComparacaoEmFatias(const TProblema& problema, const std::vector<TEsquema>& esquemas,
                        const std::vector<TTipoDeCorrida>& tipos, std::uint32_t sementes);

    // Makes up to `tentativas` more trials, across runs; false once every run has ended.
    bool Avancar(std::int64_t tentativas);
    bool Terminada() const { return linha_ >= c_.linhas.size(); }
    // Each row's runs as they end, seed 0 first: whole once the comparison has ended.
    const TComparacao& Comparacao() const { return c_; }
    // Runs ended, and runs in all.
    std::int64_t Feitas() const { return feitas_; }
    std::int64_t Todas() const { return static_cast<std::int64_t>(c_.linhas.size()) * sementes_; }

private:
    TComparacao c_;
    std::uint32_t sementes_;
    std::size_t linha_ = 0;
    std::unique_ptr<TCorridaEmPassos> corrida_; // the run under way
    std::int64_t feitas_ = 0;
};
