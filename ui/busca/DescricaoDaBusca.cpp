// SPDX-License-Identifier: MIT
#include "DescricaoDaBusca.h"

#include <algorithm>
#include <cmath>

#include "TextosDasJanelas.h"

QString DescricaoDaBusca(const TDadosDoGrafico& dados, const TPercurso& percurso)
{
    // The code below reads the first search, so an empty run or an empty layout must end here.
    if (dados.tentativas.empty() || percurso.buscas.empty())
        return Texto("No search yet in this scenario.");
    // Seeded from the first search rather than from zero, which the minimum could never rise
    // above.
    long double quente = percurso.buscas.front().maiorTemperatura;
    long double fria = percurso.buscas.front().menorTemperatura;
    int niveis = 0;
    for (const TBuscaNoPercurso& b : percurso.buscas) {
        quente = std::max(quente, b.maiorTemperatura);
        fria = std::min(fria, b.menorTemperatura);
        // The longest search's level count, not a sum: searches of 12 and 30 levels give 30.
        niveis = std::max(niveis, b.niveis);
    }
    // One more mismatching night costs the objective's PesoEstilo.
    const auto chance = [umaDiferenca = dados.pesos.PesoEstilo](long double t) {
        // With a PesoEstilo of 10, a temperature of 20 gives exp(-0.5), shown as 0.61.
        return QString::number(static_cast<double>(std::exp(-umaDiferenca / t)), 'f', 2);
    };
    // Each arg call fills the lowest marker left, so the calls must keep this order.
    return Texto("%1 %2 of %3 temperature levels, %4 trials in all. The chance of keeping an exchange that costs "
                 "one more mismatching night is %5 at the first level and %6 at the last. The total cost was %7 "
                 "before the first search and is %8 now.")
        .arg(dados.buscas)
        .arg(Texto(dados.buscas == 1 ? "search" : "searches"))
        .arg(niveis)
        .arg(dados.tentativas.size())
        .arg(chance(quente), chance(fria))
        .arg(dados.primeiroTotal.value_or(0))
        .arg(dados.ultimoTotal.value_or(0));
}
