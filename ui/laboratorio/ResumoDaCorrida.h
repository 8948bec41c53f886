// SPDX-License-Identifier: MIT
// What a live run keeps of its trials for the picture: at most kFaixas stretches of trials,
// each with its least, greatest and last cost, its best cost, the worse exchanges kept in it and
// its temperature. When the stretches are all taken, each two neighbours become one twice as
// long, so the memory stays the same however many trials the run makes, and drawing the run
// costs the stretches, never the trials.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "CorridaEmPassos.h"

struct TFaixaDaCorrida {
    std::int64_t primeira = 0;       // its first trial, from 1
    std::int64_t ultima = 0;         // its last trial
    std::int32_t menorCusto = 0;     // the least work cost after one of its trials
    std::int32_t maiorCusto = 0;     // the greatest
    std::int32_t ultimoCusto = 0;    // after its last trial
    std::int32_t melhor = 0;         // the run's best cost after its last trial
    std::int64_t pioresMantidas = 0; // worse exchanges kept in it
    long double temperatura = 0;     // the temperature of its last trial
};

class TResumoDaCorrida {
public:
    static constexpr std::size_t kFaixas = 512;

    TResumoDaCorrida() { faixas_.reserve(kFaixas); }

    void Limpar();
    // After each trial, with what it did.
    void Acrescentar(const TPassoDaCorrida& passo);
    const std::vector<TFaixaDaCorrida>& Faixas() const { return faixas_; }
    // Trials per stretch now (a power of two).
    std::int64_t Largura() const { return largura_; }

private:
    void Juntar();
    std::vector<TFaixaDaCorrida> faixas_;
    std::int64_t largura_ = 1;
};
