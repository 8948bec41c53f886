// SPDX-License-Identifier: MIT
// Sums and products that the program defines on 32-bit signed integers wrap around as 32-bit
// two's-complement values. Working through unsigned words keeps that free of undefined
// behaviour.
#pragma once

#include <cstdint>

inline std::int32_t Somar32(std::int32_t a, std::int32_t b)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

inline std::int32_t Subtrair32(std::int32_t a, std::int32_t b)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

inline std::int32_t Multiplicar32(std::int32_t a, std::int32_t b)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}
