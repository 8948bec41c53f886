// SPDX-License-Identifier: MIT
// The laboratory's marks painted with QPainter, for the windows and the companion's --plot: the
// painter only places what the layout decided, and measures texts in the font it paints them in.
#pragma once

#include <QByteArray>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <map>
#include <utility>

#include "DadosDoGrafico.h"
#include "MarcasDoLaboratorio.h"

// The sans-serif font the marks' texts are painted in, `tamanho` pixels high.
QFont FonteDoLaboratorio(double tamanho, bool negrito);

// Widths as the painter's font draws them: the windows lay their pictures out with this. The
// metrics of each size are made once, since a frame's layout measures many texts.
class TMedidaDoQt final : public TMedidaDeTexto {
public:
    double Largura(std::string_view texto, double tamanho, bool negrito) const override;

private:
    mutable std::map<std::pair<int, bool>, QFontMetricsF> metricas_;
};

// Paints the marks with the painter's origin at their top left corner.
void PintarMarcas(QPainter& pintor, const TMarcasDoLaboratorio& marcas);

// The marks as a PNG or SVG file's bytes, the same for the same marks. Throws std::runtime_error
// when the picture cannot be made.
QByteArray DesenharMarcas(const TMarcasDoLaboratorio& marcas, TFormatoDoGrafico formato);
