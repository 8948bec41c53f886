// SPDX-License-Identifier: MIT
// Reads small values from the fuzzer's bytes; once they run out every read gives 0.
#pragma once

#include <cstddef>
#include <cstdint>

class LeitorDeBytes {
public:
    LeitorDeBytes(const std::uint8_t* dados, std::size_t tamanho) : dados_(dados), resto_(tamanho) {}

    bool Vazio() const { return resto_ == 0; }

    std::uint8_t U8()
    {
        if (resto_ == 0)
            return 0;
        --resto_;
        return *dados_++;
    }

    std::uint32_t U32()
    {
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i)
            v = (v << 8) | U8();
        return v;
    }

    // A value in [minimo, minimo + quantos).
    std::int32_t Entre(std::int32_t minimo, std::int32_t quantos) { return minimo + U8() % quantos; }

private:
    const std::uint8_t* dados_;
    std::size_t resto_;
};
