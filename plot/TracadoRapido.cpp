// SPDX-License-Identifier: MIT
#include "TracadoRapido.h"

#include <QLineF>
#include <QPaintEngine>
#include <QPainter>
#include <QPixmap>
#include <QVector>
#include <cmath>

// Draws polylines and point marks in one of two ways, chosen by whether the painter's engine is
// the raster one; a painter with no engine counts as not raster. On raster, a line goes out as
// separate solid segments, its dashes already cut, and a mark is painted once into a pixmap and
// copied to each point. Other engines get the caller's pen and plain shapes. Pens and brushes set
// on the painter are not restored.
bool PintaEmPixeis(const QPainter& pintor)
{
    const QPaintEngine* motor = pintor.paintEngine();
    return motor != nullptr && motor->type() == QPaintEngine::Raster;
}

namespace {

// A dashed polyline cut into its dashes, each a segment of its own, the pattern carried on
// across the corners as Qt's own dashes are: so many pen widths on, so many off.
QVector<QLineF> Tracos(const QList<QPointF>& pontos, const QPen& caneta)
{
    QVector<QLineF> tracos;
    QList<qreal> padrao = caneta.dashPattern();
    // Pattern lengths are in pen widths, so a width under 1, such as Qt's 0 for a hairline, counts
    // as 1.
    const qreal largura = std::max<qreal>(caneta.widthF(), 1);
    // The parity of `i` tells dash from gap, which needs an even count: with three parts, the wrap
    // from 2 to 0 would draw two in a row.
    if (padrao.isEmpty() || padrao.size() % 2 != 0)
        padrao = {1, 0};
    std::size_t i = 0; // the pattern's part now: even ones drawn
    qreal resta = padrao[0] * largura;
    for (qsizetype p = 1; p < pontos.size(); ++p) {
        QPointF de = pontos[p - 1];
        const QPointF ate = pontos[p];
        qreal comprimento = QLineF(de, ate).length();
        // A repeated point has no direction to divide out; skipping it leaves the pattern where it
        // was.
        if (comprimento == 0)
            continue;
        const QPointF passo = (ate - de) / comprimento;
        // With width 2 and pattern {4, 2}, a side of length 10 gives a dash of 8 and a gap of 2;
        // the other 2 of the gap stay in `resta` for the next side.
        while (comprimento > 0) {
            const qreal agora = std::min(resta, comprimento);
            const QPointF fim = de + passo * agora;
            if (i % 2 == 0)
                tracos << QLineF(de, fim);
            de = fim;
            comprimento -= agora;
            resta -= agora;
            if (resta <= 0) {
                i = (i + 1) % static_cast<std::size_t>(padrao.size());
                // The floor makes each part use up some length, or a pattern of zeros would loop
                // for ever.
                resta = std::max<qreal>(padrao[static_cast<qsizetype>(i)] * largura, 0.01);
            }
        }
    }
    return tracos;
}

} // namespace

void DesenharLinha(QPainter& pintor, const QPen& caneta, const QList<QPointF>& pontos)
{
    pintor.setBrush(Qt::NoBrush);
    if (!PintaEmPixeis(pintor) || pontos.size() < 2) {
        pintor.setPen(caneta);
        pintor.drawPolyline(pontos.constData(), static_cast<int>(pontos.size()));
        return;
    }
    QPen solida = caneta;
    solida.setStyle(Qt::SolidLine);
    if (caneta.style() == Qt::SolidLine) {
        // Square ends make the segments meet as one line does at its corners.
        solida.setCapStyle(Qt::SquareCap);
        QVector<QLineF> segmentos;
        segmentos.reserve(pontos.size() - 1);
        for (qsizetype p = 1; p < pontos.size(); ++p)
            segmentos << QLineF(pontos[p - 1], pontos[p]);
        pintor.setPen(solida);
        pintor.drawLines(segmentos);
        return;
    }
    // Flat caps end a dash where it was cut; square ones would add half a width at each end,
    // shrinking a gap of 4 to 2 at width 2.
    solida.setCapStyle(Qt::FlatCap);
    pintor.setPen(solida);
    pintor.drawLines(Tracos(pontos, caneta));
}

namespace {

void DesenharMarca(QPainter& pintor, TFormaDaMarca forma, double tamanho, const QPointF& c)
{
    const double r = tamanho / 2;
    if (forma == TFormaDaMarca::Triangulo) {
        const QPointF canto[] = {{c.x(), c.y() - r}, {c.x() + r, c.y() + r}, {c.x() - r, c.y() + r}};
        pintor.drawPolygon(canto, 3);
    } else {
        pintor.drawEllipse(c, r, r);
    }
}

} // namespace

void DesenharMarcas(QPainter& pintor, TFormaDaMarca forma, double tamanho, const QColor& cor,
                    const QList<QPointF>& pontos)
{
    const QPen borda(cor.darker(140), 1);
    if (!PintaEmPixeis(pintor)) {
        pintor.setPen(borda);
        pintor.setBrush(cor);
        for (const QPointF& p : pontos)
            DesenharMarca(pintor, forma, tamanho, p);
        return;
    }
    // One mark drawn at the device's own pixels, then stamped at each point.
    const qreal escala = pintor.device()->devicePixelRatioF();
    // Room for the edge, half of which lies outside the shape: size 7 gives side 9, with the
    // outline reaching from 0.5 to 8.5.
    const int lado = static_cast<int>(std::ceil(tamanho + 2));
    QPixmap marca(QSize(lado, lado) * escala);
    marca.setDevicePixelRatio(escala);
    // A new pixmap's pixels are undefined until filled.
    marca.fill(Qt::transparent);
    {
        // The block ends this painter before the pixmap is drawn from.
        QPainter p(&marca);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(borda);
        p.setBrush(cor);
        DesenharMarca(p, forma, tamanho, QPointF(lado / 2.0, lado / 2.0));
    }
    // drawPixmap places the top left corner, so the stamp moves back by half its side to centre on
    // the point.
    const QPointF meio(lado / 2.0, lado / 2.0);
    for (const QPointF& p : pontos)
        pintor.drawPixmap(p - meio, marca);
}
