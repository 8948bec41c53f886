// SPDX-License-Identifier: MIT
#include "FigurasDaTentativa.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "TextosDasJanelas.h"

namespace {
// Four significant digits, with an exponent for large or tiny values: 12.3456 gives 12.35 and
// 1234567 gives 1.235e+06.
QString Numero(long double valor)
{
    char texto[32];
    std::snprintf(texto, sizeof texto, "%.4Lg", valor);
    return QString::fromLatin1(texto);
}
} // namespace

// `tentativa` counts from 0 over the whole run, discarded trials included, while the text counts
// from 1: index 0 reads as trial 1 of `tentativas`.
QString FigurasDaTentativa(const TDadosDoGrafico& mostrados, std::optional<std::size_t> tentativa,
                           std::size_t tentativas)
{
    // With nothing pointed at, the hint appears only once there are trials to point at; before
    // that the text is empty.
    if (!tentativa)
        return mostrados.tentativas.empty()
                   ? QString()
                   : Texto("Point at a trial (or use the arrow keys) to see its figures; Enter zooms into its "
                           "search, F5 runs the next one.");
    // A long run keeps the trials of its last searches only.
    if (!mostrados.tentativas.Guardada(*tentativa))
        return Texto("An older search: only its summary is kept, not its trials.");
    // Read only after the Guardada check above, since a discarded trial has no figures to show.
    const TLinhaDeRastro& l = mostrados.tentativas[*tentativa];
    const TTentativa& t = l.tentativa;
    QString texto = Texto("Search %1, level %2, temperature %3, trial %4 of %5: ")
                        .arg(l.busca)
                        .arg(t.nivel)
                        .arg(Numero(t.temperatura))
                        .arg(*tentativa + 1)
                        .arg(tentativas);
    // Houses as the table names them ("Casa 0" first); nights counted from 1 within their house.
    texto += Texto("night %1 of house %2 exchanged with night %3 of house %4, ")
                 .arg(t.nA + 1)
                 .arg(t.a)
                 .arg(t.nB + 1)
                 .arg(t.b);
    // Widened before subtracting, so that two costs far apart cannot overflow 32 bits.
    const std::int64_t mudanca = std::int64_t{t.custoNovo} - t.custoAnterior;
    // The sign is written apart from the magnitude, so a rise shows its plus: 120 to 135 gives
    // +15, and 135 to 120 gives −15.
    texto += Texto("cost %1 to %2 (%3); ")
                 .arg(t.custoAnterior)
                 .arg(t.custoNovo)
                 .arg(mudanca == 0 ? Texto("no change")
                                   : (mudanca > 0 ? QStringLiteral("+") : QStringLiteral("−")) +
                                         QString::number(mudanca > 0 ? mudanca : -mudanca));
    // Without a draw there is no x or threshold to report, so the text ends here.
    if (!t.sorteouFracao)
        return texto + Texto("the cost fell, kept without a draw.");
    // The threshold is capped at 1, the highest a probability can be: a y of 1.7 is shown as 1.
    texto += Texto("draw %1, threshold %2, %3.")
                 .arg(Numero(t.x), Numero(std::min(1.0L, t.y)), Texto(t.mantida ? "kept" : "undone"));
    return texto;
}
