// SPDX-License-Identifier: MIT
// The picture library's entry points for the picture of a run (AplicacaoDoModulo.h says what
// every entry point shares).
#include <type_traits>

#include "AplicacaoDoModulo.h"
#include "Grafico.h"
#include "ModuloDoGrafico.h"
#include "Versao.h"

namespace {

bool Desenhar(const TDadosDoGrafico* dados, TFormatoDoGrafico formato, std::string* bytes, std::string* erro)
{
    return DesenharNoModulo([&] { return DesenharGrafico(*dados, formato); }, bytes, erro);
}

} // namespace

extern "C" {

__attribute__((visibility("default"))) extern const int casas_grafico_abi;
const int casas_grafico_abi = kAbiDoGrafico;

__attribute__((visibility("default"))) const char* casas_grafico_versao()
{
    return CASAS_VERSION;
}

__attribute__((visibility("default"))) bool
casas_grafico_desenhar(const TDadosDoGrafico* dados, TFormatoDoGrafico formato, std::string* bytes, std::string* erro)
{
    return Desenhar(dados, formato, bytes, erro);
}
}

static_assert(std::is_same_v<decltype(&casas_grafico_versao), TVersaoDoGrafico>);
static_assert(std::is_same_v<decltype(&casas_grafico_desenhar), TDesenhoDoGrafico>);
