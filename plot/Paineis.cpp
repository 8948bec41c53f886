// SPDX-License-Identifier: MIT
#include "Paineis.h"

#include <QList>
#include <QPen>
#include <cmath>
#include <vector>

#include "MedidasDoGrafico.h"

namespace {

QPen Caneta(const QColor& cor, Qt::PenStyle estilo = Qt::SolidLine, double largura = 2.5)
{
    return QPen(cor, largura, estilo);
}

// A quantity that holds over each temperature level, as steps: two points a level, so the cost of
// a line grows with the levels, not the trials. The levels are walked once a panel, for all its
// lines.
template <class Valor> QList<QPointF> PorNivel(const std::vector<TDegrau>& degraus, Valor valor)
{
    QList<QPointF> pontos;
    for (const TDegrau& d : degraus) {
        const double y = valor(d.primeira);
        pontos << QPointF(static_cast<double>(d.inicio), y) << QPointF(static_cast<double>(d.fim), y);
    }
    return pontos;
}

// A figure of each search, as one step over the search's trials: the picture of a long run.
// Where searches are finer than a pixel column, a column shows its last search's; a run of equal
// steps is one step: the line never holds more steps than the plot has pixel columns.
template <class Valor> QList<QPointF> PorBusca(const TPercurso& percurso, Valor valor)
{
    QList<QPointF> pontos;
    const auto unidade = static_cast<double>(percurso.unidadeDoEixo);
    const auto& b = percurso.buscas;
    for (const TColuna& c : ColunasDeCelulas(b.size(), static_cast<std::size_t>(kLarguraDoGrafico))) {
        const double y = valor(b[c.fim - 1]);
        const double x0 = static_cast<double>(b[c.inicio].inicio) / unidade;
        const double x1 = static_cast<double>(b[c.fim - 1].fim) / unidade;
        if (pontos.size() >= 2 && pontos.back().y() == y)
            pontos.back().setX(x1);
        else
            pontos << QPointF(x0, y) << QPointF(x1, y);
    }
    return pontos;
}

double Chance(int aumento, long double temperatura)
{
    return static_cast<double>(ChanceDeManter(aumento, temperatura));
}

// A share or a chance, in quarters.
TEixo EixoDeZeroAUm(const QString& titulo)
{
    return {0, 1, 0, 0.25, "%.2f", titulo};
}

} // namespace

void PainelDasChances(TPainel& painel, const TDadosDoGrafico& dados, const TPercurso& percurso)
{
    painel.EixoDeTentativas(percurso);
    painel.EixoVertical(EixoDeZeroAUm(Tr("chance kept")));
    // One more mismatching night costs the objective's PesoEstilo.
    const int umaDiferenca = dados.pesos.PesoEstilo;
    if (percurso.resumido) {
        // Every search runs the same levels: its hottest and its coldest say how it starts and ends.
        painel.Linha(
            Tr("+%1, at the first level").arg(umaDiferenca), Caneta(kAzul),
            PorBusca(percurso, [=](const TBuscaNoPercurso& b) { return Chance(umaDiferenca, b.maiorTemperatura); }));
        painel.Linha(
            Tr("+%1, at the last level").arg(umaDiferenca), Caneta(kVermelhao, Qt::DashLine),
            PorBusca(percurso, [=](const TBuscaNoPercurso& b) { return Chance(umaDiferenca, b.menorTemperatura); }));
        return;
    }
    const std::vector<TDegrau> degraus = Degraus(dados);
    painel.Linha(Tr("one more mismatch (+%1)").arg(umaDiferenca), Caneta(kAzul),
                 PorNivel(degraus, [=](const TTentativa& t) { return Chance(umaDiferenca, t.temperatura); }));
    painel.Linha(Tr("ten more (+%1)").arg(10 * umaDiferenca), Caneta(kVermelhao, Qt::DashLine),
                 PorNivel(degraus, [=](const TTentativa& t) { return Chance(10 * umaDiferenca, t.temperatura); }));
}

void PainelDaTemperatura(TPainel& painel, const TDadosDoGrafico& dados, const TPercurso& percurso)
{
    // Plotted as log10 T, with each label a power of ten.
    const TEixoDaTemperatura eixo = EixoDaTemperatura(percurso);
    painel.EixoDeTentativas(percurso);
    painel.EixoVertical({static_cast<double>(eixo.de), static_cast<double>(eixo.ate), static_cast<double>(eixo.de),
                         TEixoDaTemperatura::kPasso, "10^%d", Tr("T (cost units)")});
    if (percurso.resumido) {
        painel.Linha(Tr("first level's T"), Caneta(kCinzaEscuro), PorBusca(percurso, [](const TBuscaNoPercurso& b) {
                         return static_cast<double>(std::log10(b.maiorTemperatura));
                     }));
        painel.Linha(Tr("last level's T"), Caneta(kCinzaEscuro, Qt::DashLine),
                     PorBusca(percurso, [](const TBuscaNoPercurso& b) {
                         return static_cast<double>(std::log10(b.menorTemperatura));
                     }));
        return;
    }
    painel.Linha(Tr("temperature T"), Caneta(kCinzaEscuro), PorNivel(Degraus(dados), [](const TTentativa& t) {
                     return static_cast<double>(std::log10(t.temperatura));
                 }));
}

void PainelDaAceitacao(TPainel& painel, const TDadosDoGrafico& dados, const TPercurso& percurso)
{
    painel.EixoDeTentativas(percurso);
    const int umaDiferenca = dados.pesos.PesoEstilo;
    if (percurso.resumido) {
        // One step a search: the share of its drawn exchanges that stayed, and the shares whose
        // draw fell below what an exchange costing one more mismatch, or ten more, would have met
        // at the draw's level: how many of these very draws would have kept a costlier exchange.
        // A search without a draw undid nothing: its shares are 1.
        painel.EixoVertical(EixoDeZeroAUm(Tr("share kept")));
        painel.Linha(Tr("share of draws kept"), Caneta(kCinzaEscuro), PorBusca(percurso, [](const TBuscaNoPercurso& b) {
                         return Parte(b.mantidas, b.sorteadas).value_or(1.0);
                     }));
        painel.Linha(Tr("below +%1's threshold").arg(umaDiferenca), Caneta(kAzul),
                     PorBusca(percurso, [](const TBuscaNoPercurso& b) {
                         return Parte(b.abaixoDeUma, b.sorteadas).value_or(1.0);
                     }));
        painel.Linha(Tr("below +%1's threshold").arg(10 * umaDiferenca), Caneta(kVermelhao, Qt::DashLine),
                     PorBusca(percurso, [](const TBuscaNoPercurso& b) {
                         return Parte(b.abaixoDeDez, b.sorteadas).value_or(1.0);
                     }));
        return;
    }
    QList<QPointF> cantos, mantidas, desfeitas;
    double ultimo = -1;
    for (auto it = dados.tentativas.begin(); it != dados.tentativas.end(); ++it) {
        const auto xi = static_cast<double>(it.Indice());
        const TTentativa t = it.Tentativa();
        // A fall in cost is kept without a draw: its threshold is 1. Only the corners of the
        // threshold's steps are kept: a flat run is one segment.
        const double y0 = t.sorteouFracao ? std::min(1.0, static_cast<double>(t.y)) : 1.0;
        if (y0 != ultimo) {
            if (!cantos.isEmpty())
                cantos << QPointF(xi, ultimo);
            cantos << QPointF(xi, y0);
            ultimo = y0;
        }
        if (t.sorteouFracao)
            (t.mantida ? mantidas : desfeitas) << QPointF(xi + 0.5, static_cast<double>(t.x));
    }
    if (!cantos.isEmpty())
        cantos << QPointF(static_cast<double>(dados.tentativas.size()), ultimo);
    painel.EixoVertical(EixoDeZeroAUm(Tr("draw, threshold")));
    painel.Linha(Tr("actual threshold"), Caneta(kCinzaEscuro, Qt::SolidLine, 1.5), std::move(cantos));
    // What-if thresholds, in the chance panel's colours and strokes: the threshold an exchange
    // costing one more mismatch, or ten more, would have met at each level, so that a reader sees
    // which of these very draws would then have been undone.
    const std::vector<TDegrau> degraus = Degraus(dados);
    painel.Linha(Tr("had it cost +%1").arg(umaDiferenca), Caneta(kAzul, Qt::SolidLine, 1.5),
                 PorNivel(degraus, [=](const TTentativa& t) { return Chance(umaDiferenca, t.temperatura); }));
    painel.Linha(Tr("had it cost +%1").arg(10 * umaDiferenca), Caneta(kVermelhao, Qt::DashLine, 1.5),
                 PorNivel(degraus, [=](const TTentativa& t) { return Chance(10 * umaDiferenca, t.temperatura); }));
    painel.Pontos(Tr("draw, kept"), kCinzaEscuro, TFormaDaMarca::Circulo, 7, std::move(mantidas));
    painel.Pontos(Tr("draw, undone"), kVermelhao, TFormaDaMarca::Triangulo, 9, std::move(desfeitas));
}
