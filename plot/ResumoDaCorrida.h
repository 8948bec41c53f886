// SPDX-License-Identifier: MIT
// A live run kept in a bounded summary: the trials fall into a fixed number of stretches (more
// than any picture has pixel columns), each keeping the least and greatest current cost, the
// best cost and temperature at its end, and the worse exchanges kept in it. Memory stays the
// same however many trials the run makes, and the picture is drawn from the summary alone.
#pragma once

#include <cstdint>
#include <vector>

#include "CorridaEmPassos.h"

struct TTrechoDaCorrida {
    std::int64_t ultima = 0; // the last trial the stretch holds (0: none yet)
    std::int32_t menorCusto = 0, maiorCusto = 0;
    std::int32_t custo = 0, melhor = 0; // after its last trial
    double temperatura = 0;             // its last trial's
    std::int64_t pioresMantidas = 0;
};

class TResumoDaCorrida {
public:
    static constexpr std::int32_t kTrechos = 2048;

    // A run of `total` trials (at least 1) starting at `custoInicial`.
    TResumoDaCorrida(std::int64_t total, std::int32_t custoInicial);
    // The trial just made, in order.
    void Anotar(const TPassoDaCorrida& passo);

    std::int64_t Total() const { return total_; }
    std::int64_t Tentativas() const { return ultimo_.tentativa; }
    std::int32_t CustoInicial() const { return inicial_; }
    const TPassoDaCorrida& Ultimo() const { return ultimo_; }
    std::int64_t PioresMantidas() const { return pioresMantidas_; }
    // The stretch of trial t (1 .. total).
    std::int32_t TrechoDe(std::int64_t t) const;
    const std::vector<TTrechoDaCorrida>& Trechos() const { return trechos_; }

private:
    std::int64_t total_;
    std::int32_t inicial_;
    TPassoDaCorrida ultimo_;
    std::int64_t pioresMantidas_ = 0;
    std::vector<TTrechoDaCorrida> trechos_;
};
