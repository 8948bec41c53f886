// SPDX-License-Identifier: MIT
// One of the laboratory's pictures in the window: laid out by the pictures' own layout (plot/)
// at the widget's size each time it is painted, and painted by their QPainter painter, so that
// the window draws what the page and the companion draw. A live run repaints it every frame; the
// layout reads the run's bounded summary, so a frame costs the same at any number of trials.
#pragma once

#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>

#include "GraficoDoLaboratorio.h"

class TQuadroDoLaboratorio : public QWidget {
    Q_OBJECT

public:
    // Lays the picture out for a shape, measuring its texts with the painter's measure.
    using TDesenho = std::function<TMarcasDoLaboratorio(const TFormaDoGrafico& forma, const TMedidaDeTexto& medida)>;

    explicit TQuadroDoLaboratorio(QWidget* parent = nullptr);
    QSize sizeHint() const override { return {640, 420}; }

    // What to draw (nothing while empty), repainted now.
    void Definir(TDesenho desenho);
    // The same picture again, from data that have moved on.
    void Redesenhar() { update(); }
    // With `crescer`, the widget grows as tall as the picture's rows need (the comparison's).
    void CrescerComOsDesenhos(bool crescer) { crescer_ = crescer; }
    // Frames painted so far.
    std::int64_t Quadros() const { return quadros_; }
    // The marks last painted.
    const std::optional<TMarcasDoLaboratorio>& Marcas() const { return marcas_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TFormaDoGrafico Forma() const;

    TDesenho desenho_;
    std::optional<TMarcasDoLaboratorio> marcas_;
    bool crescer_ = false;
    std::int64_t quadros_ = 0;
};
