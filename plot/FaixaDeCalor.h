// SPDX-License-Identifier: MIT
// The picture's last panel, painted by hand since Qt Charts has no heat map: one row per house,
// one column per trial, each cell coloured by the house's Diferentes after that trial, with
// the houses' names, a colour scale and the trial axis's title.
#pragma once

#include <QFont>
#include <QRectF>

#include "DadosDoGrafico.h"

class QPainter;

void DesenharFaixaDeCalor(QPainter& pintor, const TDadosDoGrafico& dados, const QRectF& area, const QFont& fonte);
