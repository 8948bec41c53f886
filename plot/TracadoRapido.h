// SPDX-License-Identifier: MIT
// The data's lines and marks drawn on a raster device (a window, a PNG) at a cost that follows
// their number, not their length: Qt strokes a wide anti-aliased polyline, or a dashed one,
// through a general outliner that costs a window tens of milliseconds a picture, while
// separate solid segments take its fast path, and a mark drawn once can be stamped. A vector
// device (SVG) gets the plain polyline and shapes instead: a file keeps its dashes and
// circles as such, and a reader's viewer draws them.
#pragma once

#include <QColor>
#include <QList>
#include <QPen>
#include <QPointF>

#include "Desenho.h"

class QPainter;

// Whether the painter draws into pixels, where the fast forms below pay.
bool PintaEmPixeis(const QPainter& pintor);

// A polyline through `pontos` (in the painter's coordinates), in `caneta`'s colour, width and
// dash pattern.
void DesenharLinha(QPainter& pintor, const QPen& caneta, const QList<QPointF>& pontos);

// A mark of the given shape and size (across, in pixels) at each point, filled with `cor` and
// edged with a darker shade.
void DesenharMarcas(QPainter& pintor, TFormaDaMarca forma, double tamanho, const QColor& cor,
                    const QList<QPointF>& pontos);
