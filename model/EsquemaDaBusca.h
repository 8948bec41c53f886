// SPDX-License-Identifier: MIT
// The laboratory's schedule as one value: the search's temperatures, factor and trials per
// level, and the objective's two weights. Its default is the program's own search. It is
// written and read as text ("inicial=1000,final=1,alfa=0.9,iteracoes=100,estilo=50,
// penalidade=100"), so that a command line or a link carries it whole.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "Cenario.h"
#include "Recozimento.h"
#include "UObjetos.h"

struct TEsquema {
    TParametrosDaBusca Busca = kBuscaDoBotao;
    TPesos Pesos = kPesos;
};

// The most trials a laboratory run may make, so that no schedule can keep a run going for hours.
inline constexpr std::int64_t kMaximoDeTentativas = 100'000'000;

// The trials the schedule's annealing makes: levels times trials per level. A schedule that
// would never end, runs no level, has no trial per level, weighs negatively or runs more than
// kMaximoDeTentativas is refused with std::invalid_argument saying why.
std::int64_t ContarTentativas(const TEsquema& esquema);

// "padrao" (the program's search), or comma-separated key=value pairs over the default; every
// value is checked as ContarTentativas checks it. Refused with std::invalid_argument.
TEsquema LerEsquema(std::string_view texto);
// Every key, with values that LerEsquema reads back to the same bits.
std::string EscreverEsquema(const TEsquema& esquema);
