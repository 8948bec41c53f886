// SPDX-License-Identifier: MIT
#include "Percurso.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// A round step for the trial axis, so that it has at most about a dozen ticks: a whole number of
// levels that divides a search (1, 3 or 9 levels of 10 trials), or a round number of searches.
std::size_t PassoDoEixo(std::size_t tentativas, std::size_t nivel, std::size_t porBusca)
{
    constexpr std::size_t kMarcas = 12;
    for (std::size_t niveis = 1; nivel > 0 && niveis * nivel <= porBusca; ++niveis)
        if (porBusca % (niveis * nivel) == 0 && tentativas <= kMarcas * niveis * nivel)
            return niveis * nivel;
    const std::size_t busca = std::max<std::size_t>(porBusca, 1);
    for (std::size_t escala = 1;; escala *= 10)
        for (const std::size_t m : std::array<std::size_t, 3>{1, 2, 5})
            if (tentativas <= kMarcas * m * escala * busca)
                return m * escala * busca;
}

} // namespace

TPercurso Percorrer(const TDadosDoGrafico& dados, std::size_t nivel)
{
    TPercurso p;
    p.tentativas = dados.tentativas.size();
    for (std::size_t i = 0; i < dados.tentativas.size(); ++i) {
        const TLinhaDeRastro& l = dados.tentativas[i];
        if (p.buscas.empty() || p.buscas.back().cenario != l.cenario || p.buscas.back().busca != l.busca) {
            TBuscaNoPercurso b;
            b.cenario = l.cenario;
            b.busca = l.busca;
            b.inicio = i;
            b.menorTemperatura = b.maiorTemperatura = l.tentativa.temperatura;
            p.buscas.push_back(b);
        }
        TBuscaNoPercurso& b = p.buscas.back();
        b.fim = i + 1;
        b.menorTemperatura = std::min(b.menorTemperatura, l.tentativa.temperatura);
        b.maiorTemperatura = std::max(b.maiorTemperatura, l.tentativa.temperatura);
        if (l.tentativa.sorteouFracao) {
            ++b.sorteadas;
            b.mantidas += l.tentativa.mantida ? 1 : 0;
        }
        b.diferentesAoFim = l.diferentes;
        p.casas = std::max(p.casas, l.diferentes.size());
        p.custoMudou = p.custoMudou || l.tentativa.custoNovo != l.tentativa.custoAnterior;
    }
    p.resumido = p.buscas.size() > kBuscasComCadaTentativa;
    const std::size_t porBusca = p.buscas.empty() ? nivel : p.buscas.front().fim - p.buscas.front().inicio;
    p.passoDoEixo = PassoDoEixo(p.tentativas, nivel, porBusca);
    return p;
}

std::size_t RotularACada(std::size_t buscas, double largura, double rotulo)
{
    if (buscas == 0 || rotulo <= 0)
        return 1;
    const double cabem = std::max(1.0, std::floor(largura / rotulo));
    return std::max<std::size_t>(1, static_cast<std::size_t>(std::ceil(static_cast<double>(buscas) / cabem)));
}
