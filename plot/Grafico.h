// SPDX-License-Identifier: MIT
// The picture of a run's searches: four panels over one axis of trials across the run (the chance
// of keeping a worse exchange at each level, the temperature, each exchange's draw against its
// threshold, each house's mismatching nights as a heat strip), with every search's start marked.
// Up to 50 searches it shows every trial; beyond, it sums each search up, so that its cost grows
// with the run, and no faster. Drawn with QPainter, as PNG or SVG bytes; the caller writes
// them where they belong.
#pragma once

#include <QByteArray>

class QPainter;

#include "DadosDoGrafico.h"
#include "MedidasDoGrafico.h"
#include "Percurso.h"

// The picture in the given format. Needs a QGuiApplication; throws std::runtime_error when
// the picture cannot be made.
QByteArray DesenharGrafico(const TDadosDoGrafico& dados, TFormatoDoGrafico formato);

// The picture drawn straight onto `pintor` at the given size, its text at the same pixels
// whatever the size: a window draws it at its own size and the screen's resolution.
void DesenharGrafico(QPainter& pintor, const TDadosDoGrafico& dados, const TMedidasDoGrafico& medidas);

// The trials a level has in the run's searches: where the trial axis puts its ticks.
std::size_t TentativasPorNivel(const TDadosDoGrafico& dados);

// The same, with the run's layout already walked (`Percorrer(dados, TentativasPorNivel(dados))`):
// a window that keeps the layout for its own use walks the run once per change, not twice.
void DesenharGrafico(QPainter& pintor, const TDadosDoGrafico& dados, const TPercurso& percurso,
                     const TMedidasDoGrafico& medidas);
