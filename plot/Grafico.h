// SPDX-License-Identifier: MIT
// The picture of a run's searches painted with QPainter, as PNG or SVG bytes or onto a window:
// the layout (Disposicao.h) decides every mark; this only places them.
//
// The layout measures text with the advance table of DejaVu Sans, the font all three front ends
// ask for, rather than with Qt's metrics: so the windows, the companion and the page get one
// layout, label for label, whatever font the machine stands in. Where the font Qt paints with
// runs wider than the table (a stand-in), a text is squeezed into its box: it never spills onto
// its neighbour.
#pragma once

#include <QByteArray>

class QPainter;

#include "DadosDoGrafico.h"
#include "Desenho.h"
#include "Disposicao.h"

// The language the picture speaks here: Portuguese while the windows' catalogue is installed
// (they install it while they draw), English otherwise (the companion).
TIdioma IdiomaDoGrafico();

// The picture the windows and the companion paint, in `idioma`.
TDesenho DesenhoDasJanelas(const TDadosDoGrafico& dados, const TPercurso& percurso, const TMedidasDoGrafico& medidas,
                           TIdioma idioma);

// The picture in the given format. Needs a QGuiApplication; throws std::runtime_error when
// the picture cannot be made.
QByteArray DesenharGrafico(const TDadosDoGrafico& dados, TFormatoDoGrafico formato);

// The picture drawn straight onto `pintor` at the given size, its text at the same pixels
// whatever the size: a window draws it at its own size and the screen's resolution.
void DesenharGrafico(QPainter& pintor, const TDadosDoGrafico& dados, const TMedidasDoGrafico& medidas);

// The same, with the run's shape already walked (`Percorrer(dados)`): a window that keeps it
// for its own use walks the run once per change, not twice.
void DesenharGrafico(QPainter& pintor, const TDadosDoGrafico& dados, const TPercurso& percurso,
                     const TMedidasDoGrafico& medidas);

// Places the marks of a laid-out picture.
void PintarDesenho(QPainter& pintor, const TDesenho& desenho);
