// SPDX-License-Identifier: MIT
#include "Paineis.h"

#include <QLegend>
#include <QLineSeries>
#include <QList>
#include <QPen>
#include <QScatterSeries>
#include <QValueAxis>
#include <cmath>
#include <vector>

#include "MedidasDoGrafico.h"

namespace {

QLineSeries* Linha(const QString& nome, const QColor& cor, Qt::PenStyle estilo = Qt::SolidLine)
{
    auto* serie = new QLineSeries;
    serie->setName(nome);
    QPen caneta(cor, 2.5, estilo);
    serie->setPen(caneta);
    return serie;
}

// Draws as marks of one shape and colour: the shape tells them apart where the colour cannot.
QScatterSeries* Pontos(const QString& nome, const QColor& cor, QScatterSeries::MarkerShape forma, double tamanho)
{
    auto* serie = new QScatterSeries;
    serie->setName(nome);
    serie->setMarkerShape(forma);
    serie->setColor(cor);
    serie->setBorderColor(cor.darker(140));
    serie->setMarkerSize(tamanho);
    return serie;
}

// A quantity that holds over each temperature level, as steps: two points a level, so the cost of
// a series grows with the levels, not the trials. Points are set in one go: adding them one by
// one makes Qt Charts redo its work at each, which grows with the square of their number.
template <class Valor> void PorNivel(QLineSeries* serie, const TDadosDoGrafico& dados, Valor valor)
{
    QList<QPointF> pontos;
    for (const TDegrau& d : Degraus(dados)) {
        const double y = valor(d.primeira);
        pontos << QPointF(static_cast<double>(d.inicio), y) << QPointF(static_cast<double>(d.fim), y);
    }
    serie->replace(pontos);
}

// A figure of each search, as one step over the search's trials: the picture of a long run.
// Where searches are finer than a pixel column, a column shows its last search's; a run of equal
// steps is one step: the series never holds more steps than the plot has pixel columns.
template <class Valor> void PorBusca(QLineSeries* serie, const TPercurso& percurso, Valor valor)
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
    serie->replace(pontos);
}

double Chance(int aumento, long double temperatura)
{
    return static_cast<double>(std::exp(-aumento / temperatura));
}

QValueAxis* EixoDeZeroAUm()
{
    auto* y = new QValueAxis;
    y->setRange(0, 1);
    y->setTickCount(5); // quarters
    y->setLabelFormat("%.2f");
    return y;
}

} // namespace

void PainelDasChances(TPainel& painel, const TDadosDoGrafico& dados, const TPercurso& percurso)
{
    QValueAxis* x = painel.EixoDeTentativas(percurso);
    QValueAxis* y = EixoDeZeroAUm();
    painel.EixoVertical(y, Tr("chance kept"));
    // One more mismatching night costs the objective's PesoEstilo.
    const int umaDiferenca = dados.pesos.PesoEstilo;
    if (percurso.resumido) {
        // Every search runs the same levels: its hottest and its coldest say how it starts and ends.
        auto* quente = Linha(Tr("+%1, at the first level").arg(umaDiferenca), kAzul);
        auto* fria = Linha(Tr("+%1, at the last level").arg(umaDiferenca), kVermelhao, Qt::DashLine);
        PorBusca(quente, percurso, [=](const TBuscaNoPercurso& b) { return Chance(umaDiferenca, b.maiorTemperatura); });
        PorBusca(fria, percurso, [=](const TBuscaNoPercurso& b) { return Chance(umaDiferenca, b.menorTemperatura); });
        painel.Acrescentar(quente, x, y);
        painel.Acrescentar(fria, x, y);
        return;
    }
    auto* uma = Linha(Tr("one more mismatch (+%1)").arg(umaDiferenca), kAzul);
    auto* dez = Linha(Tr("ten more (+%1)").arg(10 * umaDiferenca), kVermelhao, Qt::DashLine);
    PorNivel(uma, dados, [=](const TTentativa& t) { return Chance(umaDiferenca, t.temperatura); });
    PorNivel(dez, dados, [=](const TTentativa& t) { return Chance(10 * umaDiferenca, t.temperatura); });
    painel.Acrescentar(uma, x, y);
    painel.Acrescentar(dez, x, y);
}

void PainelDaTemperatura(TPainel& painel, const TDadosDoGrafico& dados, const TPercurso& percurso)
{
    // Plotted as log10 T, with each label a power of ten.
    std::vector<QLineSeries*> series;
    if (percurso.resumido) {
        series = {Linha(Tr("first level's T"), kCinzaEscuro), Linha(Tr("last level's T"), kCinzaEscuro, Qt::DashLine)};
        PorBusca(series[0], percurso,
                 [](const TBuscaNoPercurso& b) { return static_cast<double>(std::log10(b.maiorTemperatura)); });
        PorBusca(series[1], percurso,
                 [](const TBuscaNoPercurso& b) { return static_cast<double>(std::log10(b.menorTemperatura)); });
    } else {
        series = {Linha(Tr("temperature T"), kCinzaEscuro)};
        PorNivel(series[0], dados, [](const TTentativa& t) { return static_cast<double>(std::log10(t.temperatura)); });
    }
    long double menor = 1, maior = 10;
    for (std::size_t b = 0; b < percurso.buscas.size(); ++b) {
        menor = b == 0 ? percurso.buscas[b].menorTemperatura : std::min(menor, percurso.buscas[b].menorTemperatura);
        maior = b == 0 ? percurso.buscas[b].maiorTemperatura : std::max(maior, percurso.buscas[b].maiorTemperatura);
    }
    // Every second decade, so that each label has room on a short panel.
    const int de = 2 * static_cast<int>(std::floor(std::log10(static_cast<double>(menor)) / 2));
    const int ate = std::max(de + 2, 2 * static_cast<int>(std::ceil(std::log10(static_cast<double>(maior)) / 2)));
    auto* y = new QValueAxis;
    y->setRange(de, ate);
    y->setTickType(QValueAxis::TicksDynamic);
    y->setTickAnchor(de);
    y->setTickInterval(2);
    y->setLabelFormat("10^%d");
    QValueAxis* x = painel.EixoDeTentativas(percurso);
    painel.EixoVertical(y, Tr("T (cost units)"));
    for (QLineSeries* serie : series)
        painel.Acrescentar(serie, x, y);
}

void PainelDaAceitacao(TPainel& painel, const TDadosDoGrafico& dados, const TPercurso& percurso)
{
    QValueAxis* x = painel.EixoDeTentativas(percurso);
    QValueAxis* y = EixoDeZeroAUm();
    const int umaDiferenca = dados.pesos.PesoEstilo;
    if (percurso.resumido) {
        // One step a search: the share of its drawn exchanges that stayed, and the shares whose
        // draw fell below what an exchange costing one more mismatch, or ten more, would have met
        // at the draw's level: how many of these very draws would have kept a costlier exchange.
        // A search without a draw undid nothing: its shares are 1.
        auto* mantidas = Linha(Tr("share of draws kept"), kCinzaEscuro);
        auto* abaixoDeUma = Linha(Tr("below +%1's threshold").arg(umaDiferenca), kAzul);
        auto* abaixoDeDez = Linha(Tr("below +%1's threshold").arg(10 * umaDiferenca), kVermelhao, Qt::DashLine);
        PorBusca(mantidas, percurso,
                 [](const TBuscaNoPercurso& b) { return Parte(b.mantidas, b.sorteadas).value_or(1.0); });
        PorBusca(abaixoDeUma, percurso,
                 [](const TBuscaNoPercurso& b) { return Parte(b.abaixoDeUma, b.sorteadas).value_or(1.0); });
        PorBusca(abaixoDeDez, percurso,
                 [](const TBuscaNoPercurso& b) { return Parte(b.abaixoDeDez, b.sorteadas).value_or(1.0); });
        painel.EixoVertical(y, Tr("share kept"));
        painel.Acrescentar(mantidas, x, y);
        painel.Acrescentar(abaixoDeUma, x, y);
        painel.Acrescentar(abaixoDeDez, x, y);
        return;
    }
    auto* limiar = Linha(Tr("actual threshold"), kCinzaEscuro);
    limiar->setPen(QPen(kCinzaEscuro, 1.5));
    // What-if thresholds, in the chance panel's colours and strokes: the threshold an exchange
    // costing one more mismatch, or ten more, would have met at each level, so that a reader sees
    // which of these very draws would then have been undone.
    auto* seUma = Linha(Tr("had it cost +%1").arg(umaDiferenca), kAzul);
    auto* seDez = Linha(Tr("had it cost +%1").arg(10 * umaDiferenca), kVermelhao, Qt::DashLine);
    for (QLineSeries* s : {seUma, seDez}) {
        QPen caneta = s->pen();
        caneta.setWidthF(1.5);
        s->setPen(caneta);
    }
    PorNivel(seUma, dados, [=](const TTentativa& t) { return Chance(umaDiferenca, t.temperatura); });
    PorNivel(seDez, dados, [=](const TTentativa& t) { return Chance(10 * umaDiferenca, t.temperatura); });
    // The kept draws, as many as the trials, are a line's points with no line: one chart item for
    // them all, where a scatter series makes an item of each point.
    auto* mantidas = new QLineSeries;
    mantidas->setName(Tr("draw, kept"));
    mantidas->setColor(kCinzaEscuro);
    mantidas->setPen(QPen(kCinzaEscuro, 0, Qt::NoPen));
    mantidas->setPointsVisible(true);
    mantidas->setMarkerSize(3.5); // a line's points take it as their radius: 7 px across, as the legend's
    auto* desfeitas = Pontos(Tr("draw, undone"), kVermelhao, QScatterSeries::MarkerShapeTriangle, 9);
    QList<QPointF> pontosDoLimiar, pontosMantidos, pontosDesfeitos;
    for (auto it = dados.tentativas.begin(); it != dados.tentativas.end(); ++it) {
        const std::size_t i = it.Indice();
        const TTentativa t = it.Tentativa();
        // A fall in cost is kept without a draw: its threshold is 1.
        const double y0 = t.sorteouFracao ? std::min(1.0, static_cast<double>(t.y)) : 1.0;
        const auto xi = static_cast<double>(i);
        if (pontosDoLimiar.isEmpty() || pontosDoLimiar.back().y() != y0)
            pontosDoLimiar << QPointF(xi, y0);
        pontosDoLimiar << QPointF(xi + 1, y0);
        if (t.sorteouFracao)
            (t.mantida ? pontosMantidos : pontosDesfeitos) << QPointF(xi + 0.5, static_cast<double>(t.x));
    }
    // Only the corners of the threshold's steps: a flat run is one segment.
    QList<QPointF> cantos;
    for (qsizetype i = 0; i < pontosDoLimiar.size(); ++i)
        if (i == 0 || i + 1 == pontosDoLimiar.size() || pontosDoLimiar[i - 1].y() != pontosDoLimiar[i].y() ||
            pontosDoLimiar[i + 1].y() != pontosDoLimiar[i].y())
            cantos << pontosDoLimiar[i];
    limiar->replace(cantos);
    mantidas->replace(pontosMantidos);
    desfeitas->replace(pontosDesfeitos);
    painel.EixoVertical(y, Tr("draw, threshold"));
    painel.Acrescentar(limiar, x, y);
    painel.Acrescentar(seUma, x, y);
    painel.Acrescentar(seDez, x, y);
    painel.Acrescentar(mantidas, x, y);
    painel.Acrescentar(desfeitas, x, y);
    painel.MarcaDaLegenda(mantidas, QLegend::MarkerShapeCircle, kCinzaEscuro);
}
