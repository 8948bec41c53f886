// SPDX-License-Identifier: MIT
#include "Random.h"

std::uint32_t RandomState = 0;

std::int32_t Random(std::int32_t n)
{
    RandomState = RandomState * kMultiplicadorRandom + 1u; // wraps mod 2^32 as unsigned arithmetic does
    const std::uint64_t product = static_cast<std::uint64_t>(RandomState) * static_cast<std::uint32_t>(n);
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(product >> 32));
}
