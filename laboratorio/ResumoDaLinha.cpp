// SPDX-License-Identifier: MIT
#include "ResumoDaLinha.h"

#include <algorithm>
#include <cstdio>

// Reduces a row's runs to extremes, integer sums and a median in one pass and a sort, and leaves
// division to MediaComDuasCasas when a mean is written.
TResumoDaLinha Resumir(const TLinhaDaComparacao& linha)
{
    TResumoDaLinha r;
    r.somaNosMarcos.assign(static_cast<std::size_t>(kMarcos), 0);
    if (linha.corridas.empty())
        return r;
    std::vector<std::int32_t> finais;
    r.melhor = r.pior = linha.corridas.front().MelhorCusto;
    for (const TResultadoDaCorrida& c : linha.corridas) {
        r.melhor = std::min(r.melhor, c.MelhorCusto);
        r.pior = std::max(r.pior, c.MelhorCusto);
        r.somaDosMelhores += c.MelhorCusto;
        r.noOtimo += c.MelhorCusto == linha.otimo.Custo;
        r.somaDasPiores += c.PioresMantidas;
        // Bounded by both lists, so a run with fewer marks adds only those it has.
        for (std::size_t k = 0; k < c.Marcos.size() && k < r.somaNosMarcos.size(); ++k)
            r.somaNosMarcos[k] += c.Marcos[k];
        finais.push_back(c.CustoFinal);
    }
    std::sort(finais.begin(), finais.end());
    r.menorFinal = finais.front();
    r.maiorFinal = finais.back();
    // Four runs give index 1, five give index 2.
    r.medianaFinal = finais[(finais.size() - 1) / 2]; // the lower middle of an even count
    return r;
}

std::string MediaComDuasCasas(std::int64_t soma, std::int64_t n)
{
    const bool negativa = soma < 0;
    // Adding n before dividing by 2n rounds the half up, on the magnitude alone: -5 over 8 gives
    // (1000 + 8) / 16 = 63, written "-0.63".
    const std::int64_t centesimos = ((negativa ? -soma : soma) * 200 + n) / (2 * n);
    char texto[48];
    std::snprintf(texto, sizeof texto, "%s%lld.%02lld", negativa ? "-" : "", static_cast<long long>(centesimos / 100),
                  static_cast<long long>(centesimos % 100));
    return texto;
}
