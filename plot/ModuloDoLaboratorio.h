// SPDX-License-Identifier: MIT
// The laboratory's entry point in the picture's library (beside the run's, ModuloDoGrafico.h):
// the marks of a picture in, a PNG or SVG file's bytes out.
#pragma once

#include <string>

#include "DadosDoGrafico.h"
#include "MarcasDoLaboratorio.h"

inline constexpr const char* kSimboloDaAbiDoLaboratorio = "casas_laboratorio_abi";
inline constexpr const char* kSimboloDoDesenhoDoLaboratorio = "casas_laboratorio_desenhar";

// Raised whenever the entry point's signature or the marks' layout change.
inline constexpr int kAbiDoLaboratorio = 1;

// Paints the marks into `bytes`; false, with the reason in `erro`, when they cannot be.
using TDesenhoDoLaboratorio = bool (*)(const TMarcasDoLaboratorio* marcas, TFormatoDoGrafico formato,
                                       std::string* bytes, std::string* erro);
