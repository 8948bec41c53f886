// SPDX-License-Identifier: MIT
// The picture of a run, drawn by the picture's library, which is loaded only now: without
// --plot, casas-cli loads no GUI library at all.
#pragma once

#include <string>

#include "DadosDoGrafico.h"

// Whether this build of casas-cli can draw pictures at all.
bool HaGraficos();

// The picture's bytes. Throws std::runtime_error when the library cannot be loaded or the
// picture cannot be drawn.
std::string DesenharComABiblioteca(const TDadosDoGrafico& dados, TFormatoDoGrafico formato);
