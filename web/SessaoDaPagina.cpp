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

std::string TSessaoDaPagina::AbrirCenario()
{
    Recomecar(dados_);
    const TFoto foto = executor_.Executar(sessao_, TAcao::Cenario);
    return ComoJson(foto, nullptr, true);
}

std::string TSessaoDaPagina::Buscar()
{
    const TFoto foto = executor_.Executar(sessao_, TAcao::Busca);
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
