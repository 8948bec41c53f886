// SPDX-License-Identifier: MIT
// A panel of the picture: a Qt chart of its own height whose plot area is nudged onto the very
// pixels every other panel's covers, whatever room its axis labels take, with its legend apart
// on the right, each marker shaped as its series is.
#pragma once

#include <QChart>
#include <QLegend>
#include <QRectF>
#include <QString>
#include <memory>

#include "Percurso.h"

class QAbstractAxis;
class QAbstractSeries;
class QPainter;
class QValueAxis;

class TPainel {
public:
    // `lugar` is the panel's place in the picture, `plano` the plot areas' width.
    TPainel(const QString& titulo, const QRectF& lugar, double plano);

    // The trial axis: 0 to the number of trials, a tick on whole levels or searches.
    QValueAxis* EixoDeTentativas(const TPercurso& percurso);
    void EixoVertical(QAbstractAxis* eixo, const QString& titulo);
    void Acrescentar(QAbstractSeries* serie, QAbstractAxis* x, QAbstractAxis* y);
    // The legend's mark of an added series drawn as the given shape in the given colour: for a
    // line drawn as its points only, whose own mark would be its (absent) line.
    void MarcaDaLegenda(QAbstractSeries* serie, QLegend::MarkerShape forma, const QColor& cor);

    // Draws the panel; returns its plot area, in the picture's pixels.
    QRectF Desenhar(QPainter& pintor);

private:
    std::unique_ptr<QChart> grafico_ = std::make_unique<QChart>();
    QRectF lugar_;
    double plano_;
};
