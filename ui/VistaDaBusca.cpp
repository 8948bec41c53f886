// SPDX-License-Identifier: MIT
#include "VistaDaBusca.h"

namespace {
TFabricaDaBusca& Fabrica()
{
    // Built on the first call, so an offer made during static initialisation already finds it
    // alive.
    static TFabricaDaBusca fabrica;
    return fabrica;
}
} // namespace

void OferecerBusca(TFabricaDaBusca fabrica)
{
    Fabrica() = std::move(fabrica);
}

const TFabricaDaBusca& BuscaOferecida()
{
    return Fabrica();
}
