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

std::string TSessaoDaPagina::AbrirCenario()
{
    Recomecar(dados_);
    const TFoto foto = sessao_.Executar(TAcao::Cenario);
    return ComoJson(foto, nullptr);
}

std::string TSessaoDaPagina::Buscar()
{
    if (falha_) {
        const std::string texto = *falha_;
        falha_.reset();
        throw std::runtime_error(texto);
    }
    const TFoto foto = sessao_.Executar(TAcao::Busca);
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

std::string TSessaoDaPagina::Grafico(double largura, double altura) const
{
    return GraficoComoJson(dados_, {largura, altura});
}
