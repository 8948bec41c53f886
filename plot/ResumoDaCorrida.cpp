// SPDX-License-Identifier: MIT
#include "ResumoDaCorrida.h"

#include <algorithm>
#include <stdexcept>

TResumoDaCorrida::TResumoDaCorrida(std::int64_t total, std::int32_t custoInicial)
    : total_(total), inicial_(custoInicial),
      trechos_(static_cast<std::size_t>(std::min<std::int64_t>(std::max<std::int64_t>(total, 1), kTrechos)))
{
    if (total < 1)
        throw std::invalid_argument("a run to summarise makes at least one trial");
    // Before any trial, the current and the best cost are both the initial one.
    ultimo_.custo = ultimo_.melhor = custoInicial;
}

std::int32_t TResumoDaCorrida::TrechoDe(std::int64_t t) const
{
    const auto n = static_cast<std::int64_t>(trechos_.size());
    // Shares the trials evenly: with 10 trials in 4 stretches, trials 1 to 3 go to stretch 0,
    // trial 4 to stretch 1 and trial 10 to stretch 3.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>((t - 1) * n / total_, 0, n - 1));
}

void TResumoDaCorrida::Anotar(const TPassoDaCorrida& passo)
{
    if (passo.tentativa < 1 || passo.tentativa > total_ || passo.tentativa <= ultimo_.tentativa)
        throw std::invalid_argument("trials are summarised once each, in order");
    TTrechoDaCorrida& t = trechos_[static_cast<std::size_t>(TrechoDe(passo.tentativa))];
    // Trials count from 1, so 0 marks a stretch still empty; its first trial sets both bounds.
    if (t.ultima == 0)
        t.menorCusto = t.maiorCusto = passo.custo;
    t.ultima = passo.tentativa;
    t.menorCusto = std::min(t.menorCusto, passo.custo);
    t.maiorCusto = std::max(t.maiorCusto, passo.custo);
    // Later trials overwrite these, so a stretch keeps its last trial's figures.
    t.custo = passo.custo;
    t.melhor = passo.melhor;
    t.temperatura = static_cast<double>(passo.temperatura);
    t.pioresMantidas += passo.piorMantida;
    pioresMantidas_ += passo.piorMantida;
    // The next call checks its order against this.
    ultimo_ = passo;
}
