// SPDX-License-Identifier: MIT
#include "Sessao.h"

#include <stdexcept>

namespace {
// A trial raises at most one of the three outcome counters: undone, kept at equal cost (12 to 12)
// or kept at higher cost (12 to 15). One kept at lower cost (12 to 9) raises none of them, and a
// new best is counted apart from that choice.
void Contar(TResumoDaBusca& resumo, const TTentativa& t)
{
    ++resumo.tentativas;
    resumo.sorteios += t.sorteios;
    if (!t.mantida)
        ++resumo.desfeitas;
    else if (t.custoNovo == t.custoAnterior)
        ++resumo.mantidasIguais;
    else if (t.custoNovo > t.custoAnterior)
        ++resumo.mantidasMaiores;
    if (t.novoMelhor)
        ++resumo.melhoras;
}
} // namespace

TSessao::TSessao(std::function<void(const TLinhaDeRastro&)> rastrear) : rastrear_(std::move(rastrear)) {}

TSessao::~TSessao() = default;

TFoto TSessao::Executar(TAcao acao)
{
    // Counted before the check below, so a search refused for want of a scenario still uses up a
    // step number.
    ++passo_;
    if (acao == TAcao::Cenario) {
        // The previous scenario ends first, as its window closes before the next click.
        cenarioAberto_.reset();
        // The assignment alone would build the new scenario while the old one still existed, hence
        // the reset before it.
        cenarioAberto_ = std::make_unique<TCenario>();
        ++cenario_;
        busca_ = 0;
        return Foto(acao);
    }
    if (!cenarioAberto_)
        throw std::logic_error("a search needs a scenario first");
    ++busca_;
    TResumoDaBusca resumo{cenario_, busca_};
    // The callback fills resumo by reference as the trials run; it is stored only once Buscar
    // returns, so a search that throws leaves the previous summary in place.
    cenarioAberto_->Buscar(TObservacao{.antes = {}, .depois = [&](const TTentativa& t, const TSolucao& trabalho) {
                                           Contar(resumo, t);
                                           if (rastrear_) {
                                               TLinhaDeRastro linha{cenario_, busca_, t, {}};
                                               for (std::int32_t h = 0; h < trabalho.Casas.Count(); ++h)
                                                   linha.diferentes.push_back(trabalho.Casas[h].Diferentes);
                                               rastrear_(linha);
                                           }
                                       }});
    ultimoResumo_ = resumo;
    return Foto(acao);
}

// Needs an open scenario, which it dereferences unchecked: Executar calls it only after creating
// one or checking for one.
TFoto TSessao::Foto(TAcao acao)
{
    // The window evaluates the solution it shows at every refresh.
    TSolucao& solucao = *cenarioAberto_->Solucao;
    solucao.Avaliar(*cenarioAberto_->Entrada, cenarioAberto_->Pesos);
    return TFoto{passo_, acao, cenario_, busca_, solucao.Custo, LinhasDaTabela(solucao)};
}
