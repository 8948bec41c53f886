// SPDX-License-Identifier: MIT
// The comparison as text: a table for a person, CSV (one row per run) and JSON for scripts.
// Every figure is an integer or a mean written from integer sums, so the bytes never depend on
// the machine or the number of threads.
#pragma once

#include <string>

#include "ComparacaoDoLaboratorio.h"
#include "PedidoDoLaboratorio.h"

std::string EscreverComparacao(const TComparacao& comparacao, const TPedidoDoLaboratorio& pedido);
