// SPDX-License-Identifier: MIT
// The picture's chart panels over the trial axis: what the temperature means (the chance of
// keeping a worse exchange, level by level), the temperature itself, and each exchange's
// acceptance draw against its threshold (or, summed up, per search, the share of draws kept and
// the shares below what a costlier exchange would have met).
#pragma once

#include "DadosDoGrafico.h"
#include "PainelDoGrafico.h"
#include "Percurso.h"

// The cost itself: the work solution's after each trial (kept or undone) and the run's best, or
// summed up, each kept search's at its end. Flat where no exchange changes the cost.
void PainelDoCusto(TPainel& painel, const TDadosDoGrafico& dados, const TPercurso& percurso, TIdioma idioma,
                   double pixels);
void PainelDasChances(TPainel& painel, const TDadosDoGrafico& dados, const TPercurso& percurso, TIdioma idioma);
void PainelDaTemperatura(TPainel& painel, const TDadosDoGrafico& dados, const TPercurso& percurso, TIdioma idioma);
void PainelDaAceitacao(TPainel& painel, const TDadosDoGrafico& dados, const TPercurso& percurso, TIdioma idioma);
