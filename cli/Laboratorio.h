// SPDX-License-Identifier: MIT
// "casas-cli lab": the search's laboratory on a terminal.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "DadosDoGrafico.h"
#include "MarcasDoLaboratorio.h"

// Paints the comparison's marks into a file's bytes; throws std::runtime_error when it cannot.
using TPintorDoLaboratorio = std::function<std::string(const TMarcasDoLaboratorio&, TFormatoDoGrafico)>;
// Makes the painter, before any run (loading the picture's library); throws std::runtime_error.
// Empty in a build that draws no pictures.
using TCarregarPintor = std::function<TPintorDoLaboratorio()>;

// Runs the laboratory with the arguments that follow "lab" and returns the exit status: 0 when
// the comparison (and its picture) is written, 1 when it cannot be, 2 for a bad command line
// (nothing runs).
int ExecutarLaboratorio(const std::vector<std::string>& argumentos, const TCarregarPintor& carregar = {});
