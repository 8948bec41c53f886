// SPDX-License-Identifier: MIT
// The picture of a run's searches (--plot): four panels over one axis of trials across the run
// (the temperature, the work solution's cost and the best cost, the acceptance draw against its
// threshold, each house's mismatches as a heat strip), with a marked start for every search.
// Drawn with Qt Charts, as PNG or SVG bytes; the caller writes them where they belong.
#pragma once

#include <QByteArray>

#include "DadosDoGrafico.h"

inline constexpr int kLarguraDoGrafico = 1280;
inline constexpr int kAlturaDoGrafico = 960;

// The picture in the given format. Needs a QGuiApplication; throws std::runtime_error when
// the picture cannot be made.
QByteArray DesenharGrafico(const TDadosDoGrafico& dados, TFormatoDoGrafico formato);
