// SPDX-License-Identifier: MIT
// A panel of the picture: its title, a plot area on the very pixels every other panel's covers
// (so that one trial sits at one x all the way down), a trial axis under it, a value axis on its
// left, and its legend apart on the right, each mark drawn as its data are. Drawn with QPainter
// alone, at a cost that follows what is drawn: a window draws its panels again after every
// search, and a chart library's layout of the same panels cost it several times more.
#pragma once

#include <QColor>
#include <QList>
#include <QPen>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <vector>

#include "Percurso.h"
#include "TracadoRapido.h"

class QPainter;

// An axis: its range, its ticks (at `ancora` plus whole steps of `passo`), how a tick's label is
// written (a printf format of one number: "%d" takes the value rounded, any other a double) and
// its title.
struct TEixo {
    double de = 0, ate = 1;
    double ancora = 0, passo = 0.25;
    const char* formato = "%.2f";
    QString titulo;
};

class TPainel {
public:
    // `lugar` is the panel's place in the picture, `plano` the plot areas' width.
    TPainel(const QString& titulo, const QRectF& lugar, double plano);

    // The trial axis: 0 to the number of trials, a tick on whole levels or searches.
    void EixoDeTentativas(const TPercurso& percurso);
    void EixoVertical(const TEixo& eixo) { y_ = eixo; }

    // A line through `pontos` (in the axes' units), named in the legend.
    void Linha(const QString& nome, const QPen& caneta, QList<QPointF> pontos);
    // Points with no line, each a mark of the given shape, size (across, in pixels) and colour,
    // its border a darker shade: the shape tells them apart where the colour cannot.
    void Pontos(const QString& nome, const QColor& cor, TFormaDaMarca forma, double tamanho, QList<QPointF> pontos);

    // Draws the panel; returns its plot area, in the picture's pixels.
    QRectF Desenhar(QPainter& pintor) const;

private:
    struct TSerie {
        QString nome;
        QPen caneta; // a line's; Qt::NoPen for points
        QColor cor;  // the points'
        TFormaDaMarca forma = TFormaDaMarca::Circulo;
        double tamanho = 0; // the points' size; 0 for a line
        QList<QPointF> pontos;
    };
    QRectF Area() const;
    void DesenharEixos(QPainter& pintor, const QRectF& area) const;
    void DesenharSeries(QPainter& pintor, const QRectF& area) const;
    void DesenharLegenda(QPainter& pintor) const;

    QString titulo_;
    QRectF lugar_;
    double plano_;
    TEixo x_, y_;
    std::vector<TSerie> series_;
};
