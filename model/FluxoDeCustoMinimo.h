// SPDX-License-Identifier: MIT
// A small minimum-cost flow: successive shortest paths, each found by Bellman-Ford over the
// residual arcs. Enough for the laboratory's optimum, whose networks have a few hundred arcs.
#pragma once

#include <cstdint>
#include <vector>

class TFluxoDeCustoMinimo {
public:
    explicit TFluxoDeCustoMinimo(std::int32_t nos);
    // An arc with a capacity of zero or more and a cost of zero or more.
    void AdicionarArco(std::int32_t de, std::int32_t para, std::int64_t capacidade, std::int64_t custo);

    struct TResultado {
        std::int64_t Fluxo = 0;
        std::int64_t Custo = 0;
    };
    // The largest flow from fonte to sumidouro, at the least cost among the largest.
    TResultado Resolver(std::int32_t fonte, std::int32_t sumidouro);

private:
    struct TArco {
        std::int32_t para;
        std::int64_t capacidade; // what is left of it
        std::int64_t custo;
    };
    std::vector<TArco> arcos_; // arc i's reverse is arc i ^ 1
    std::vector<std::vector<std::int32_t>> saidas_;
};
