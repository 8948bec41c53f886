// SPDX-License-Identifier: MIT
#include "FluxoDeCustoMinimo.h"

#include <algorithm>
#include <cstddef>
#include <deque>
#include <limits>
#include <stdexcept>
#include <string>

namespace {

std::size_t Indice(std::int32_t i)
{
    return static_cast<std::size_t>(i);
}

} // namespace

// A negative count becomes an empty network, in which AdicionarArco refuses every arc.
TFluxoDeCustoMinimo::TFluxoDeCustoMinimo(std::int32_t nos) : saidas_(Indice(std::max(nos, 0))) {}

void TFluxoDeCustoMinimo::AdicionarArco(std::int32_t de, std::int32_t para, std::int64_t capacidade, std::int64_t custo)
{
    const auto nos = static_cast<std::int32_t>(saidas_.size());
    // Checked before anything is stored, so a refused arc leaves the network as it was. Costs of
    // zero or more also mean that the search starts without a negative cycle.
    if (de < 0 || de >= nos || para < 0 || para >= nos || capacidade < 0 || custo < 0)
        throw std::invalid_argument("an arc from " + std::to_string(de) + " to " + std::to_string(para) +
                                    " does not fit the network");
    // The arc and its reverse are stored side by side, the arc at an even index, which is what
    // lets i ^ 1 find the partner. The reverse starts with no capacity and the opposite cost, so
    // flow sent back over it refunds what it cost.
    saidas_[Indice(de)].push_back(static_cast<std::int32_t>(arcos_.size()));
    arcos_.push_back({para, capacidade, custo});
    saidas_[Indice(para)].push_back(static_cast<std::int32_t>(arcos_.size()));
    arcos_.push_back({de, 0, -custo});
}

// The capacities in arcos_ are spent as flow is sent, so a second call goes on from what the first
// one left and counts only the flow it adds.
TFluxoDeCustoMinimo::TResultado TFluxoDeCustoMinimo::Resolver(std::int32_t fonte, std::int32_t sumidouro)
{
    constexpr std::int64_t kInfinito = std::numeric_limits<std::int64_t>::max();
    TResultado r;
    std::vector<std::int64_t> distancia(saidas_.size());
    std::vector<std::int32_t> chegada(saidas_.size()); // the arc that reached each node
    // Keeps a node from standing in the queue twice. Each node clears its mark on leaving, so the
    // marks are all zero again when a round ends and need no refill.
    std::vector<char> naFila(saidas_.size());
    while (true) {
        // Costs of paths never fall below zero here: successive shortest paths leave no
        // negative cycle in the residual network, so the queue empties.
        std::fill(distancia.begin(), distancia.end(), kInfinito);
        std::fill(chegada.begin(), chegada.end(), -1);
        std::deque<std::int32_t> fila{fonte};
        distancia[Indice(fonte)] = 0;
        naFila[Indice(fonte)] = 1;
        while (!fila.empty()) {
            const std::int32_t no = fila.front();
            fila.pop_front();
            naFila[Indice(no)] = 0;
            for (std::int32_t i : saidas_[Indice(no)]) {
                const TArco& arco = arcos_[Indice(i)];
                const std::int64_t d = distancia[Indice(no)] + arco.custo;
                // Only a strictly smaller cost counts, so a cycle of cost zero can't keep the
                // queue going. Nodes in the queue have a finite distance, so kInfinito is never
                // added to.
                if (arco.capacidade > 0 && d < distancia[Indice(arco.para)]) {
                    distancia[Indice(arco.para)] = d;
                    chegada[Indice(arco.para)] = i;
                    if (!naFila[Indice(arco.para)]) {
                        naFila[Indice(arco.para)] = 1;
                        fila.push_back(arco.para);
                    }
                }
            }
        }
        // No path with capacity left reaches the sink, so the flow is the largest; if that happens
        // in the first round, the result is zero flow at zero cost.
        if (distancia[Indice(sumidouro)] == kInfinito)
            return r;
        std::int64_t gargalo = kInfinito;
        // Walks back from the sink: the reverse of the arc that reached a node points to the node
        // it came from.
        for (std::int32_t no = sumidouro; no != fonte; no = arcos_[Indice(chegada[Indice(no)] ^ 1)].para)
            gargalo = std::min(gargalo, arcos_[Indice(chegada[Indice(no)])].capacidade);
        for (std::int32_t no = sumidouro; no != fonte; no = arcos_[Indice(chegada[Indice(no)] ^ 1)].para) {
            arcos_[Indice(chegada[Indice(no)])].capacidade -= gargalo;
            arcos_[Indice(chegada[Indice(no)] ^ 1)].capacidade += gargalo;
        }
        // With arcs of capacity 5 and 3 costing 2 and 4 on the path, gargalo is 3 and the cost
        // grows by 3 * 6 = 18.
        r.Fluxo += gargalo;
        r.Custo += gargalo * distancia[Indice(sumidouro)];
    }
}
