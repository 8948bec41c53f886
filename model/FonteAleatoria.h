// SPDX-License-Identifier: MIT
// The laboratory's source of pseudo-random integers: the program's recurrence on a state of its
// own, seeded by its own number, so that no laboratory run ever moves the program's draws.
// Neighbouring seeds would start the recurrence on neighbouring states, whose first draws agree
// more often than chance; the seed is first mixed by a bijection that keeps 0 at 0, so seed 0
// still replays the program's own sequence.
#pragma once

#include <cstdint>

#include "Random.h"

class TFonteAleatoria {
public:
    explicit TFonteAleatoria(std::uint32_t semente) : estado_(Misturar(semente)) {}
    // A value in 0 .. n - 1 for n > 0 (0 for n = 0), as Random draws it.
    std::int32_t operator()(std::int32_t n) { return SortearDe(estado_, n); }
    std::uint32_t Estado() const { return estado_; }

private:
    // The finaliser of a well-known 32-bit hash: each input bit reaches every output bit.
    static constexpr std::uint32_t Misturar(std::uint32_t x)
    {
        x ^= x >> 16;
        x *= 0x85ebca6bu;
        x ^= x >> 13;
        x *= 0xc2b2ae35u;
        x ^= x >> 16;
        return x;
    }
    std::uint32_t estado_;
};
