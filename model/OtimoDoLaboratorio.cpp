// SPDX-License-Identifier: MIT
#include "OtimoDoLaboratorio.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <stdexcept>
#include <vector>

#include "Aritmetica32.h"
#include "FluxoDeCustoMinimo.h"

namespace {

// A house's count when it holds x nights of one group, of n nights in all.
using TContagem = std::function<std::int64_t(std::int64_t x, std::int64_t n)>;

// Each night of a group beyond the first in a house.
std::int64_t Repeticoes(std::int64_t x, std::int64_t)
{
    return std::max<std::int64_t>(0, x - 1);
}

// The fewest consecutive pairs of one style in a house where x of its n nights share that
// style, over every order of the nights: none while the others can stand between them, then
// one for each night too many. At most one style of a house can be in excess, so a house's
// count is the sum of its styles' counts.
std::int64_t Vizinhas(std::int64_t x, std::int64_t n)
{
    return std::max<std::int64_t>(0, 2 * x - n - 1);
}

// The least sum over houses and groups of contagem(nights of the group in the house), with every
// group's nights placed and every house keeping its size. Units of a group go into a house at
// the step's cost; steps of equal cost are one arc.
std::int64_t MinimoSeparavel(const std::vector<std::int64_t>& noitesDoGrupo, const std::vector<std::int64_t>& tamanhos,
                             const TContagem& contagem)
{
    const auto grupos = static_cast<std::int32_t>(noitesDoGrupo.size());
    const auto casas = static_cast<std::int32_t>(tamanhos.size());
    const std::int32_t fonte = grupos + casas;
    const std::int32_t sumidouro = fonte + 1;
    TFluxoDeCustoMinimo rede(sumidouro + 1);
    std::int64_t total = 0;
    for (std::int32_t g = 0; g < grupos; ++g) {
        const std::int64_t noites = noitesDoGrupo[static_cast<std::size_t>(g)];
        if (noites == 0)
            continue;
        rede.AdicionarArco(fonte, g, noites, 0);
        total += noites;
        for (std::int32_t h = 0; h < casas; ++h) {
            const std::int64_t n = tamanhos[static_cast<std::size_t>(h)];
            const std::int64_t limite = std::min(noites, n);
            for (std::int64_t x = 1; x <= limite;) {
                const std::int64_t passo = contagem(x, n) - contagem(x - 1, n);
                std::int64_t fim = x;
                while (fim < limite && contagem(fim + 1, n) - contagem(fim, n) == passo)
                    ++fim;
                rede.AdicionarArco(g, grupos + h, fim - x + 1, passo);
                x = fim + 1;
            }
        }
    }
    for (std::int32_t h = 0; h < casas; ++h)
        rede.AdicionarArco(grupos + h, sumidouro, tamanhos[static_cast<std::size_t>(h)], 0);
    const TFluxoDeCustoMinimo::TResultado r = rede.Resolver(fonte, sumidouro);
    if (r.Fluxo != total)
        throw std::logic_error("the houses cannot hold the problem's nights");
    return r.Custo;
}

// The least count of one of the separable rules.
std::int64_t MinimoDaRegra(const TProblema& problema, bool porEstilo, const TContagem& contagem)
{
    const std::size_t grupos = porEstilo ? static_cast<std::size_t>(problema.Estilos) : problema.EstiloDoArtista.size();
    std::vector<std::int64_t> noitesDoGrupo(grupos);
    std::vector<std::int64_t> tamanhos;
    for (const TCasaDoLaboratorio& casa : problema.Inicial.Itens()) {
        tamanhos.push_back(casa.Noites.Count());
        for (const TNoiteDoLaboratorio& noite : casa.Noites.Itens()) {
            const std::int32_t artista = noite.Artista;
            ++noitesDoGrupo[static_cast<std::size_t>(
                porEstilo ? problema.EstiloDoArtista[static_cast<std::size_t>(artista)] : artista)];
        }
    }
    return MinimoSeparavel(noitesDoGrupo, tamanhos, contagem);
}

} // namespace

TOtimo CalcularOtimo(const TProblema& problema, const TPesos& pesos)
{
    ValidarProblema(problema);
    std::int64_t penalidade = 0;
    TOtimo otimo;
    switch (problema.Regra) {
    case TRegra::Nenhuma:
        break;
    case TRegra::Repeticao:
        penalidade = MinimoDaRegra(problema, false, Repeticoes);
        break;
    case TRegra::Vizinhas:
        penalidade = MinimoDaRegra(problema, true, Vizinhas);
        break;
    case TRegra::Ambas:
        penalidade = MinimoDaRegra(problema, false, Repeticoes) + MinimoDaRegra(problema, true, Vizinhas);
        otimo.Exato = false;
        break;
    }
    otimo.Penalidade = static_cast<std::int32_t>(penalidade);
    otimo.Custo = Somar32(Multiplicar32(pesos.PesoEstilo, ContarDiferentes(problema, problema.Inicial)),
                          Multiplicar32(pesos.PesoPenalidade, otimo.Penalidade));
    return otimo;
}
