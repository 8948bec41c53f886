// SPDX-License-Identifier: MIT
// The program's one source of pseudo-random integers: a 32-bit linear congruential generator
// whose state is 0 when the program starts and is never reseeded, so every start replays the
// same draws.
#pragma once

#include <cstdint>

// The whole state of the source. Only Random changes it while the program runs; tests set it
// to replay a sequence from a known point.
extern std::uint32_t RandomState;

// The recurrence's multiplier: each step is RandomState * kMultiplicadorRandom + 1, mod 2^32.
inline constexpr std::uint32_t kMultiplicadorRandom = 134775813u; // 0x08088405

// Advances the given state one step and returns the upper half of state * n (as unsigned 32-bit
// numbers): a value in 0 .. n - 1 for n > 0, and 0 for n = 0. The program's source and every
// other source of the same recurrence step through here.
inline std::int32_t SortearDe(std::uint32_t& estado, std::int32_t n)
{
    estado = estado * kMultiplicadorRandom + 1u; // wraps mod 2^32 as unsigned arithmetic does
    const std::uint64_t product = static_cast<std::uint64_t>(estado) * static_cast<std::uint32_t>(n);
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(product >> 32));
}

// SortearDe on the program's own state.
std::int32_t Random(std::int32_t n);

// The program's source as a value that a search can be handed: every draw goes to Random.
struct TFonteDoPrograma {
    std::int32_t operator()(std::int32_t n) const { return Random(n); }
};
