// SPDX-License-Identifier: MIT
// Instances of any size, built like the program's fixed one, for benchmarks and stress tests.
#pragma once

#include <cstdint>
#include <memory>

#include "UObjetos.h"

// An instance of the given sizes, by the built-in data's rules (TEntrada::GerarDados).
std::unique_ptr<TEntrada> GerarInstancia(const TTamanhoDaEntrada& tamanho);

// A placed solution of the given instance, drawn from the random source as it stands.
std::unique_ptr<TSolucao> GerarSolucao(const TEntrada& entrada);
