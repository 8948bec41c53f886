// SPDX-License-Identifier: MIT
#include "SessaoDaPagina.h"

#include <stdexcept>
#include <string>

#include "GraficoJson.h"
#include "Random.h"
#include "Vistas.h"

namespace {
// The picture shows one scenario: a new one starts from the run's settings alone.
void Recomecar(TDadosDoGrafico& dados)
{
    TDadosDoGrafico vazio;
    vazio.parametros = dados.parametros;
    dados = std::move(vazio);
}
} // namespace

TSessaoDaPagina::TSessaoDaPagina(std::uint32_t estado) : sessao_(TDestinosDaGravacao{.grafico = &dados_})
{
    // One source serves the whole page, as the program's serves all its windows.
    RandomState = estado;
}

TFoto TSessaoDaPagina::AbrirCenarioNaJanela()
{
    Recomecar(dados_);
    return sessao_.Executar(TAcao::Cenario);
}

TFoto TSessaoDaPagina::BuscarNaJanela()
{
    if (falha_) {
        const std::string texto = *falha_;
        falha_.reset();
        throw std::runtime_error(texto);
    }
    return sessao_.Executar(TAcao::Busca);
}

std::string TSessaoDaPagina::AbrirCenario()
{
    return ComoJson(AbrirCenarioNaJanela(), nullptr);
}

std::string TSessaoDaPagina::Buscar()
{
    const TFoto foto = BuscarNaJanela();
    return ComoJson(foto, &*sessao_.UltimoResumo());
}

void TSessaoDaPagina::FecharCenario()
{
    sessao_.FecharCenario();
    Recomecar(dados_);
}

std::string TSessaoDaPagina::Grafico() const
{
    return GraficoComoJson(dados_);
}
