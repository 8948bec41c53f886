// SPDX-License-Identifier: MIT
// A title or caption of the picture on one line: centred over its own band, widened to the whole
// picture's width where the band is too narrow for it (a small window), and cut short with an
// ellipsis only where even that is too narrow, never clipped at both ends.
#pragma once

#include <QRectF>
#include <QString>

class QPainter;

// Draws `texto` in the painter's font, centred over `faixa` (horizontally, and vertically as
// `alinhamento` says: Qt::AlignTop, Qt::AlignVCenter or Qt::AlignBottom), or over the picture's
// whole width, from 0 to `largura`, where `faixa` is too narrow.
void DesenharLinhaCentrada(QPainter& pintor, const QString& texto, const QRectF& faixa, double largura,
                           int alinhamento);
