// SPDX-License-Identifier: MIT
// Tools for tests that count or steer the random source's draws. They step the generator's
// recurrence themselves, forward or backward, so a test can tell exactly how many draws an
// operation consumed, or start it from the state that makes a chosen draw come out.
#pragma once

#include <cstdint>

#include "Random.h"

// The state after a given number of draws from a given state.
inline std::uint32_t EstadoAposSorteios(std::uint64_t sorteios, std::uint32_t inicio = 0)
{
    std::uint32_t estado = inicio;
    for (std::uint64_t i = 0; i < sorteios; ++i)
        estado = estado * kMultiplicadorRandom + 1u;
    return estado;
}

// The state a given number of draws before a given state.
inline std::uint32_t EstadoAntesDeSorteios(std::uint64_t sorteios, std::uint32_t estado)
{
    std::uint32_t inverso = kMultiplicadorRandom; // Newton's iteration for the inverse mod 2^32
    for (int i = 0; i < 5; ++i)
        inverso *= 2u - kMultiplicadorRandom * inverso;
    for (std::uint64_t i = 0; i < sorteios; ++i)
        estado = (estado - 1u) * inverso;
    return estado;
}

// The first state from which Random(n) gives r.
inline std::uint32_t EstadoQueSorteia(std::int32_t r, std::int32_t n)
{
    const std::uint64_t alvo = (static_cast<std::uint64_t>(r) << 32) + static_cast<std::uint64_t>(n) - 1u;
    return static_cast<std::uint32_t>(alvo / static_cast<std::uint64_t>(n));
}

// Put first among a fixture's members, it restarts the source before the others are built.
struct FonteReiniciada {
    FonteReiniciada() { RandomState = 0; }
};
