// SPDX-License-Identifier: MIT
// The picture's last panel: one row per house,
// each cell coloured by how many of the house's nights have an artist whose style differs, after
// each trial (or, summed up, after each search), with a stepped legend of whole counts from 0 to
// the number of nights, the same in every picture.
#pragma once

#include <QRectF>

#include "DadosDoGrafico.h"
#include "Percurso.h"

class QPainter;

void DesenharFaixaDeCalor(QPainter& pintor, const TDadosDoGrafico& dados, const TPercurso& percurso,
                          const QRectF& area);
