// SPDX-License-Identifier: MIT
// The laboratory's entry point in the picture's library: the companion lays its comparison out
// itself (with no GUI library) and hands the marks here to be painted. Like the run's picture, it
// gets an application object on Qt's offscreen platform when the caller has none, and Qt's
// remarks stay off the caller's standard error (AplicacaoDoModulo.h).
#include <type_traits>

#include "AplicacaoDoModulo.h"
#include "ModuloDoLaboratorio.h"
#include "PintorDoLaboratorio.h"

namespace {

bool Desenhar(const TMarcasDoLaboratorio* marcas, TFormatoDoGrafico formato, std::string* bytes, std::string* erro)
{
    return DesenharNoModulo([&] { return DesenharMarcas(*marcas, formato); }, bytes, erro);
}

} // namespace

extern "C" {

__attribute__((visibility("default"))) extern const int casas_laboratorio_abi;
const int casas_laboratorio_abi = kAbiDoLaboratorio;

__attribute__((visibility("default"))) bool casas_laboratorio_desenhar(const TMarcasDoLaboratorio* marcas,
                                                                       TFormatoDoGrafico formato, std::string* bytes,
                                                                       std::string* erro)
{
    return Desenhar(marcas, formato, bytes, erro);
}
}

static_assert(std::is_same_v<decltype(&casas_laboratorio_desenhar), TDesenhoDoLaboratorio>);
