// SPDX-License-Identifier: MIT
#include "Gravacao.h"

#include <algorithm>
#include <stdexcept>

void LerDiferentes(const TSolucao& solucao, std::vector<std::int32_t>& diferentes)
{
    const std::int32_t casas = solucao.Casas.Count();
    diferentes.resize(static_cast<std::size_t>(casas));
    for (std::int32_t h = 0; h < casas; ++h)
        diferentes[static_cast<std::size_t>(h)] = solucao.Casas[h].Diferentes;
}

std::vector<std::int32_t> DiferentesDasCasas(const TSolucao& solucao)
{
    std::vector<std::int32_t> diferentes;
    LerDiferentes(solucao, diferentes);
    return diferentes;
}

std::int32_t MaisNoites(const TSolucao& solucao)
{
    std::int32_t noites = 0;
    for (std::int32_t h = 0; h < solucao.Casas.Count(); ++h)
        noites = std::max(noites, solucao.Casas[h].Noites.Count());
    return noites;
}

TGravacao::TGravacao(TDestinosDaGravacao destinos, const TParametrosDaBusca& parametros,
                     const TInicioDaGravacao& inicio)
    : destinos_(std::move(destinos)), cenario_(inicio.cenarios), buscasDoProximo_(inicio.buscas)
{
    if (destinos_.grafico != nullptr)
        destinos_.grafico->parametros = parametros;
}

void TGravacao::AbrirCenario(const TSolucao& solucao, const TPesos& pesos)
{
    // A search that failed on its way left no summary; the new scenario starts afresh.
    buscando_ = false;
    abriuCenario_ = true;
    ++cenario_;
    busca_ = buscasDoProximo_;
    buscasDoProximo_ = 0;
    if (destinos_.grafico != nullptr) {
        destinos_.grafico->pesos = pesos;
        destinos_.grafico->Registrar(cenario_, false, solucao.Custo, MaisNoites(solucao));
    }
}

TObservacao TGravacao::ComecarBusca()
{
    if (!abriuCenario_)
        throw std::logic_error("a search needs a scenario first");
    // A search that failed on its way is not counted: the next one takes its number, and its
    // trials stay where the sinks put them, since they ran.
    buscando_ = true;
    resumo_ = TResumoDaBusca{cenario_, busca_ + 1};
    return TObservacao{.antes = {},
                       .depois = [this](const TTentativa& t, const TSolucao& trabalho) { Tentativa(t, trabalho); }};
}

void TGravacao::Tentativa(const TTentativa& t, const TSolucao& trabalho)
{
    ++resumo_.tentativas;
    resumo_.sorteios += static_cast<std::uint64_t>(t.sorteios); // never negative
    if (!t.mantida)
        ++resumo_.desfeitas;
    else if (t.custoNovo == t.custoAnterior)
        ++resumo_.mantidasIguais;
    else if (t.custoNovo > t.custoAnterior)
        ++resumo_.mantidasMaiores;
    if (t.novoMelhor)
        ++resumo_.melhoras;

    if (!destinos_.rastro && destinos_.grafico == nullptr)
        return;
    // One row, filled afresh for every trial: its houses' figures go where the last trial's
    // were, so a trial allocates nothing.
    linha_.cenario = resumo_.cenario;
    linha_.busca = resumo_.busca;
    linha_.tentativa = t;
    LerDiferentes(trabalho, linha_.diferentes);
    if (destinos_.rastro)
        destinos_.rastro(linha_);
    if (destinos_.grafico != nullptr)
        destinos_.grafico->Acrescentar(linha_);
}

const TResumoDaBusca& TGravacao::TerminarBusca(const TSolucao& solucao)
{
    if (!buscando_)
        throw std::logic_error("no search is running");
    // Cleared first, so a second call without a new ComecarBusca throws instead of counting the
    // search twice.
    buscando_ = false;
    ++busca_;
    // Kept apart from resumo_, which the next ComecarBusca resets. The returned reference points
    // here, so its figures change when the next search ends.
    ultimoResumo_ = resumo_;
    if (destinos_.estatisticas)
        destinos_.estatisticas(*ultimoResumo_);
    // Records the cost after the search as the run's latest total; the trials themselves went in
    // one by one through Tentativa.
    if (destinos_.grafico != nullptr)
        destinos_.grafico->Registrar(cenario_, true, solucao.Custo, MaisNoites(solucao));
    return *ultimoResumo_;
}
