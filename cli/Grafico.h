// SPDX-License-Identifier: MIT
// The picture of a run's searches (--plot): four panels over one axis of trials across the run
// (the temperature, the work solution's cost and the best cost, the acceptance draw against its
// threshold, each house's mismatches as a heat strip), with a marked start for every search.
// Drawn with Qt Charts on Qt's offscreen platform, so no display is needed; written as PNG or
// SVG.
#pragma once

#include <string>

#include "Argumentos.h"
#include "DadosDoGrafico.h"

inline constexpr int kLarguraDoGrafico = 1280;
inline constexpr int kAlturaDoGrafico = 960;

// Draws the picture into the file; throws std::runtime_error when it cannot be written.
void DesenharGrafico(const TDadosDoGrafico& dados, const std::string& arquivo, TFormatoDoGrafico formato);
