// SPDX-License-Identifier: MIT
// What the results window shows as CSV for programs, one row per house of each action; and the
// trace, one row per trial of every search.
#pragma once

#include <string>

#include "LinhaDeRastro.h"
#include "Sessao.h"

// The CSV header, and the rows (one per house) of an action's view. With summaries, each row
// of a search also carries that search's figures, and a scenario's rows leave them empty.
std::string CabecalhoCsv(bool comResumos);
std::string ComoCsv(const TFoto& foto, const TResumoDaBusca* resumo, bool comResumos);

// The trace's CSV header and one row per trial.
std::string CabecalhoDoRastro();
std::string ComoRastro(const TLinhaDeRastro& linha);
