// SPDX-License-Identifier: MIT
#include "SessaoDaPagina.h"

#include <string>

#include "GraficoJson.h"
#include "Random.h"
#include "VistaEmJson.h"

namespace {
// The picture shows one scenario: a new one starts from the run's settings alone.
void Recomecar(TDadosDoGrafico& dados)
{
    TDadosDoGrafico vazio;
    vazio.parametros = dados.parametros;
    dados = std::move(vazio);
}
} // namespace

TSessaoDaPagina::TSessaoDaPagina(std::uint32_t estado, TExecutorDasAcoes& executor)
    : sessao_(TDestinosDaGravacao{.grafico = &dados_}), executor_(executor)
{
    // One source serves the whole page, as the program's serves all its windows.
    RandomState = estado;
}

TFoto TSessaoDaPagina::AbrirCenarioNaJanela()
{
    Recomecar(dados_);
    return executor_.Executar(sessao_, TAcao::Cenario);
}

TFoto TSessaoDaPagina::BuscarNaJanela()
{
    return executor_.Executar(sessao_, TAcao::Busca);
}

std::string TSessaoDaPagina::AbrirCenario()
{
    return ComoJson(AbrirCenarioNaJanela(), nullptr, true);
}

std::string TSessaoDaPagina::Buscar()
{
    const TFoto foto = BuscarNaJanela();
    return ComoJson(foto, &*sessao_.UltimoResumo(), true);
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

std::string TSessaoDaPagina::Grafico(double largura, double altura) const
{
    return GraficoComoJson(dados_, {largura, altura});
}
