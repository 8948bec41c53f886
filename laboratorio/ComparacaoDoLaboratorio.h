// SPDX-License-Identifier: MIT
// The laboratory's comparison: every asked kind of run on every asked schedule, each over the
// same seeds, beside the problem's optimum. The runs share out over threads; each lands in its
// own place, so the result is the same whatever the number of threads.
#pragma once

#include <cstdint>
#include <vector>

#include "CorridaDoLaboratorio.h"
#include "OtimoDoLaboratorio.h"
#include "PedidoDoLaboratorio.h"

struct TLinhaDaComparacao {
    TTipoDeCorrida tipo;
    TEsquema esquema;
    std::int64_t tentativas = 0;
    TOtimo otimo;                              // under the schedule's weights
    std::vector<TResultadoDaCorrida> corridas; // seed 0 first
};

struct TComparacao {
    TProblema problema;
    std::vector<TLinhaDaComparacao> linhas; // schedule by schedule, kind by kind
};

// linhasDeExecucao 0: one thread per core.
TComparacao Comparar(const TPedidoDoLaboratorio& pedido, std::uint32_t linhasDeExecucao);
