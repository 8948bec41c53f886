// SPDX-License-Identifier: MIT
// What the picture shows, in words, for a screen reader: from the run's layout, walked already,
// so that saying it costs the searches, not the trials.
#pragma once

#include <QString>

#include "DadosDoGrafico.h"
#include "Percurso.h"

QString DescricaoDaBusca(const TDadosDoGrafico& dados, const TPercurso& percurso);
