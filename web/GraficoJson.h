// SPDX-License-Identifier: MIT
// The picture of a scenario's searches as JSON for the page: everything it draws, already
// computed (the series, the per-search summaries past 50 searches, which labels stand, the
// texts), so that the page holds no picture logic of its own. Its shape is described at the top
// of Ligacoes.cpp.
#pragma once

#include <string>

#include "DadosDoGrafico.h"

// The search's settings and the weights are read from the data, as the run's record wrote them.
std::string GraficoComoJson(const TDadosDoGrafico& dados);
