// SPDX-License-Identifier: MIT
#include "PontosDeFalha.h"

#include <utility>

namespace {
TInjetorDeFalha& Injetor()
{
    // Made empty on first use, so it exists whichever of the two functions below is called first.
    static TInjetorDeFalha injetor;
    return injetor;
}
} // namespace

TInjetorDeFalha InstalarInjetorDeFalha(TInjetorDeFalha injetor)
{
    return std::exchange(Injetor(), std::move(injetor));
}

void PontoDeFalha(std::string_view ponto)
{
    if (Injetor())
        Injetor()(ponto);
}
