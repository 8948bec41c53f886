// SPDX-License-Identifier: MIT
#include "OfertaDaBusca.h"

#include "JanelaDaBusca.h"

// Passes OferecerBusca a factory that builds the window under `pai`.
void OferecerJanelaDaBusca()
{
    OferecerBusca([](const TDadosDoGrafico& dados, QWidget* pai) { return new TJanelaDaBusca(dados, pai); });
}
