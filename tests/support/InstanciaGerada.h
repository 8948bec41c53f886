// SPDX-License-Identifier: MIT
// Instances of any size, built like the program's fixed one, for benchmarks and stress tests.
#pragma once

#include <cstdint>
#include <memory>

#include "UObjetos.h"

struct TamanhoInstancia {
    std::int32_t casas;
    std::int32_t noites;
    std::int32_t artistas;
};

// Artist i has style "A: i+3", night k wants "A: k", house h is "N. da casa: h": the fixed
// instance when the sizes are 6 houses, 12 nights and 8 artists.
std::unique_ptr<TEntrada> GerarInstancia(TamanhoInstancia tamanho);

// A placed solution of the given instance, drawn from the random source as it stands.
std::unique_ptr<TSolucao> GerarSolucao(const TEntrada& entrada);
