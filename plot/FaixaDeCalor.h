// SPDX-License-Identifier: MIT
// The picture's last panel: one row per house, each cell coloured by how many of the house's
// nights have an artist whose style differs, after each trial (or, summed up, after each
// search), with a stepped legend of the counts that occur and the houses' total.
#pragma once

#include "DadosDoGrafico.h"
#include "Percurso.h"
#include "QuadroDoDesenho.h"

// The strip in `area` (its plot area); its title above, its legend right of it.
void DisporFaixaDeCalor(TQuadroDoDesenho& quadro, const TDadosDoGrafico& dados, const TPercurso& percurso,
                        const TCaixa& area);

// The colour of a count of mismatching nights, on a scale that spans the counts that occur.
TCor CorDaContagem(std::int32_t contagem, const TPercurso& percurso);
