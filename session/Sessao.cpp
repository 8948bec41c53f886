// SPDX-License-Identifier: MIT
#include "Sessao.h"

#include <stdexcept>

TSessao::TSessao(TDestinosDaGravacao destinos, const TInicioDaSessao& inicio)
    : gravacao_(std::move(destinos), kBuscaDoBotao, inicio.gravacao), passo_(inicio.passos)
{
}

TSessao::~TSessao() = default;

TFoto TSessao::Executar(TAcao acao)
{
    // A search with no scenario open is refused before it counts as a step.
    if (acao == TAcao::Busca && !cenarioAberto_)
        throw std::logic_error("a search needs a scenario first");
    ++passo_;
    if (acao == TAcao::Cenario) {
        // The previous scenario ends first, as its window closes before the next click.
        cenarioAberto_.reset();
        cenarioAberto_ = std::make_unique<TCenario>();
        Avaliar();
        gravacao_.AbrirCenario(*cenarioAberto_->Solucao, cenarioAberto_->Pesos);
    } else {
        cenarioAberto_->Buscar(gravacao_.ComecarBusca());
        Avaliar();
        gravacao_.TerminarBusca(*cenarioAberto_->Solucao);
    }
    const TSolucao& solucao = *cenarioAberto_->Solucao;
    return TFoto{passo_, acao, gravacao_.Cenario(), gravacao_.Busca(), solucao.Custo, LinhasDaTabela(solucao)};
}

void TSessao::Avaliar()
{
    // The window evaluates the solution it shows at every refresh.
    cenarioAberto_->Solucao->Avaliar(*cenarioAberto_->Entrada, cenarioAberto_->Pesos);
}
