// SPDX-License-Identifier: MIT
#include "Progresso.h"

#include <utility>

namespace {
TLegendaProgresso& Receptor()
{
    // Built on first use, so a receiver can be installed even during static initialisation.
    static TLegendaProgresso receptor;
    return receptor;
}
} // namespace

TLegendaProgresso InstalarLegendaProgresso(TLegendaProgresso receptor)
{
    // The caller can reinstall the returned receiver later.
    return std::exchange(Receptor(), std::move(receptor));
}

void MostrarLegendaProgresso(const std::string& legenda)
{
    if (Receptor())
        Receptor()(legenda);
}
