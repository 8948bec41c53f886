// SPDX-License-Identifier: MIT
#include "ResumoDaCorrida.h"

#include <algorithm>

// Condenses trials into stretches of equal length, the last perhaps still filling: each trial
// extends the last stretch or opens a new one, and a full list is first halved while the length
// doubles.
void TResumoDaCorrida::Limpar()
{
    faixas_.clear();
    largura_ = 1;
}

void TResumoDaCorrida::Acrescentar(const TPassoDaCorrida& p)
{
    if (faixas_.empty() || faixas_.back().ultima - faixas_.back().primeira + 1 >= largura_) {
        if (faixas_.size() == kFaixas)
            Juntar();
        // Trial 513 finds 512 stretches of one trial; joined, they become 256 of two, and the
        // last, 511 to 512, is already full, so 513 opens its own.
        if (faixas_.empty() || faixas_.back().ultima - faixas_.back().primeira + 1 >= largura_) {
            faixas_.push_back(
                {p.tentativa, p.tentativa, p.custo, p.custo, p.custo, p.melhor, p.piorMantida ? 1 : 0, p.temperatura});
            return;
        }
    }
    TFaixaDaCorrida& f = faixas_.back();
    f.ultima = p.tentativa;
    f.menorCusto = std::min(f.menorCusto, p.custo);
    f.maiorCusto = std::max(f.maiorCusto, p.custo);
    f.ultimoCusto = p.custo;
    f.melhor = p.melhor;
    f.pioresMantidas += p.piorMantida ? 1 : 0;
    f.temperatura = p.temperatura;
}

void TResumoDaCorrida::Juntar()
{
    // In place: the stretches never grow beyond the kFaixas reserved, so no trial allocates.
    std::size_t k = 0;
    for (std::size_t i = 0; i < faixas_.size(); i += 2, ++k) {
        TFaixaDaCorrida f = faixas_[i];
        if (i + 1 < faixas_.size()) {
            const TFaixaDaCorrida& g = faixas_[i + 1];
            f.ultima = g.ultima;
            f.menorCusto = std::min(f.menorCusto, g.menorCusto);
            f.maiorCusto = std::max(f.maiorCusto, g.maiorCusto);
            f.ultimoCusto = g.ultimoCusto;
            // The best cost is the run's so far, so the later stretch's value stands for both.
            f.melhor = g.melhor;
            f.pioresMantidas += g.pioresMantidas;
            f.temperatura = g.temperatura;
        }
        // k never passes i, so no stretch is overwritten before it is read.
        faixas_[k] = f;
    }
    faixas_.resize(k);
    largura_ *= 2;
}
