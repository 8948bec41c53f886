// SPDX-License-Identifier: MIT
#include "PainelDoGrafico.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "LinhaCentrada.h"
#include "MedidasDoGrafico.h"

namespace {

// Gathers a chart panel's axes and series, then paints them with QPainter. The setters only store
// data in the axes' units, so both axes and the series have to be in place before Desenhar runs.
// Desenhar fixes the plot area from the panel's place, then paints title, axes, series and legend
// in that order, so the data lie over the gridlines. Axes and series map values to pixels by the
// same formula over the same ranges, which keeps a point on its gridline.
const QColor kGrade(0xe0, 0xe0, 0xe0);   // gridlines: light, under the data
const QColor kMoldura(0xb0, 0xb0, 0xb0); // the plot area's frame
constexpr double kAltoDoTitulo = 28;     // the panel's title, over its plot area
constexpr double kAltoDosRotulos = 22;   // the trial axis's labels, under it

// The ticks of an axis, in its units, from its anchor in whole steps, inside its range.
std::vector<double> Marcas(const TEixo& e)
{
    // Each tick is worked out from its whole number k, not by adding up steps, so rounding errors
    // do not pile up along the axis.
    std::vector<double> marcas;
    // Written as negations so that a NaN step or bound also ends here, with no ticks.
    if (!(e.passo > 0) || !(e.ate > e.de))
        return marcas;
    // A billionth of a step of slack keeps a tick that rounding puts just past the end. From 0 to
    // 1 by 0.25, k runs 0 to 4 and the tick at 1 stays.
    const double folga = e.passo * 1e-9;
    for (double k = std::ceil((e.de - e.ancora) / e.passo - 1e-9);; ++k) {
        const double v = e.ancora + k * e.passo;
        // The count also ends the loop when the step is tiny beside the range.
        if (v > e.ate + folga || marcas.size() > 1000)
            break;
        marcas.push_back(v);
    }
    return marcas;
}

// The argument's type must match the format, and a letter d anywhere in it selects the int. A
// format for doubles must therefore hold no d, even in its plain text.
QString Rotulo(const TEixo& e, double valor)
{
    if (std::strchr(e.formato, 'd') != nullptr)
        return QString::asprintf(e.formato, static_cast<int>(std::lround(valor)));
    return QString::asprintf(e.formato, valor);
}

} // namespace

TPainel::TPainel(const QString& titulo, const QRectF& lugar, double plano)
    : titulo_(titulo), lugar_(lugar), plano_(plano)
{
}

void TPainel::EixoDeTentativas(const TPercurso& percurso)
{
    // In the axis's own unit: trials, or searches once each is summed up.
    const auto unidade = static_cast<double>(percurso.unidadeDoEixo);
    x_.de = 0;
    // At least one trial, so an empty run still has an axis of some width. Summed up, 4500 trials
    // at 90 a search give 0 to 50.
    x_.ate = static_cast<double>(std::max<std::size_t>(percurso.tentativas, 1)) / unidade;
    x_.ancora = 0;
    // The step comes in trials and is divided by the same unit as the range: 450 trials at 90 a
    // search is a tick every 5.
    x_.passo = static_cast<double>(percurso.passoDoEixo) / unidade;
    x_.formato = "%d";
}

void TPainel::Linha(const QString& nome, const QPen& caneta, QList<QPointF> pontos)
{
    // Size 0 is what marks a series as a line when it is drawn; the shape given here is then not
    // read.
    series_.push_back({nome, caneta, caneta.color(), TFormaDaMarca::Circulo, 0, std::move(pontos)});
}

void TPainel::Pontos(const QString& nome, const QColor& cor, TFormaDaMarca forma, double tamanho, QList<QPointF> pontos)
{
    // The size must not be 0, or the series would be taken for a line and drawn with no pen.
    series_.push_back({nome, QPen(Qt::NoPen), cor, forma, tamanho, std::move(pontos)});
}

QRectF TPainel::Area() const
{
    const double topo = lugar_.top() + kAltoDoTitulo;
    // A place from 100 to 300 gives a plot area from 128 to 278. A very low place still gets 10
    // pixels, so the height never turns negative.
    const double baixo = std::max(topo + 10, lugar_.bottom() - kAltoDosRotulos);
    return {QPointF(kEsquerda, topo), QPointF(kEsquerda + plano_, baixo)};
}

void TPainel::DesenharEixos(QPainter& pintor, const QRectF& area) const
{
    const QFontMetricsF medidas(Fonte(kTexto));
    pintor.setFont(Fonte(kTexto));
    // Both mappings divide by the axis's range. They are called only on ticks, and Marcas gives
    // none for an empty range, so no division by zero arises.
    const auto xDe = [&](double v) { return area.left() + (v - x_.de) / (x_.ate - x_.de) * area.width(); };
    // Pixels grow downwards and values upwards, hence the distance is taken off the bottom.
    const auto yDe = [&](double v) { return area.bottom() - (v - y_.de) / (y_.ate - y_.de) * area.height(); };
    const std::vector<double> marcasX = Marcas(x_), marcasY = Marcas(y_);
    pintor.setPen(QPen(kGrade, 1));
    for (const double v : marcasX)
        pintor.drawLine(QPointF(xDe(v), area.top()), QPointF(xDe(v), area.bottom()));
    for (const double v : marcasY)
        pintor.drawLine(QPointF(area.left(), yDe(v)), QPointF(area.right(), yDe(v)));
    pintor.setPen(QPen(kMoldura, 1));
    // Without this, a brush left on the painter would fill the frame over the gridlines.
    pintor.setBrush(Qt::NoBrush);
    pintor.drawRect(area);

    pintor.setPen(kCinzaEscuro);
    // A label that would run into the last one drawn is left out: a short panel keeps every
    // other decade, a long run every other search.
    double livreAte = -1e9;
    for (const double v : marcasX) {
        const QString texto = Rotulo(x_, v);
        const double largura = medidas.horizontalAdvance(texto);
        const double x = xDe(v);
        // With labels 20 wide, one drawn at 100 keeps the space up to 116: the next at 120 would
        // start at 110 and is skipped, one at 130 starts at 120 and is drawn.
        if (x - largura / 2 < livreAte)
            continue;
        pintor.drawText(QRectF(x - largura / 2 - 2, area.bottom() + 3, largura + 4, kAltoDosRotulos - 3),
                        Qt::AlignHCenter | Qt::AlignTop, texto);
        livreAte = x + largura / 2 + 6;
    }
    // Value ticks come lowest first, so the labels climb the picture and the limit is the top of
    // the last one drawn.
    double livreAcima = 1e9, maisLargo = 0;
    for (const double v : marcasY) {
        // Measured before the skip below, so the title's place does not depend on which labels
        // fit.
        maisLargo = std::max(maisLargo, medidas.horizontalAdvance(Rotulo(y_, v)));
        const double y = yDe(v);
        if (y + medidas.height() / 2 > livreAcima)
            continue;
        pintor.drawText(QRectF(0, y - medidas.height() / 2, area.left() - 6, medidas.height()),
                        Qt::AlignRight | Qt::AlignVCenter, Rotulo(y_, v));
        livreAcima = y - medidas.height() / 2;
    }
    // The value axis's title, read from the bottom up, left of its labels.
    pintor.save();
    // Once turned, the text's x runs up the picture and its y to the right. The origin therefore
    // sits one text height left of the widest label, but never nearer than 2 pixels to the
    // picture's edge.
    pintor.translate(std::max(2.0, area.left() - 6 - maisLargo - 6 - medidas.height()), area.center().y());
    pintor.rotate(-90);
    const double comprimento = area.height() + kAltoDosRotulos;
    pintor.drawText(QRectF(-comprimento / 2, 0, comprimento, medidas.height()), Qt::AlignCenter,
                    medidas.elidedText(y_.titulo, Qt::ElideRight, comprimento));
    pintor.restore();
}

void TPainel::DesenharSeries(QPainter& pintor, const QRectF& area) const
{
    // An empty or NaN range has no scale to draw by, so the series are left out.
    if (!(x_.ate > x_.de) || !(y_.ate > y_.de))
        return;
    const double sx = area.width() / (x_.ate - x_.de);
    const double sy = area.height() / (y_.ate - y_.de);
    pintor.save();
    pintor.setClipRect(area); // nothing over the axes or the legend
    // Series are painted in the order they were added: a later one covers an earlier one where
    // they cross.
    for (const TSerie& serie : series_) {
        QList<QPointF> tela;
        tela.reserve(serie.pontos.size());
        for (const QPointF& p : serie.pontos)
            tela << QPointF(area.left() + (p.x() - x_.de) * sx, area.bottom() - (p.y() - y_.de) * sy);
        if (serie.tamanho == 0)
            DesenharLinha(pintor, serie.caneta, tela);
        else
            DesenharMarcas(pintor, serie.forma, serie.tamanho, serie.cor, tela);
    }
    pintor.restore();
}

void TPainel::DesenharLegenda(QPainter& pintor) const
{
    if (series_.empty())
        return;
    const double esquerda = kEsquerda + plano_ + 15;
    const double largura = kDireita - 20;
    // Its entries share the panel's height: on a short panel (a small window) they close up, in a
    // smaller type where they must, and never run into the next panel.
    const double topo = lugar_.top() + kAltoDoTitulo + 4;
    // A panel ending 108 pixels below `topo` gives five entries 21.6 pixels each; with four or
    // fewer, the 24 pixel ceiling holds.
    const double linha = std::min(24.0, (lugar_.bottom() - topo) / static_cast<double>(series_.size()));
    const QFont fonte = Fonte(linha >= kTexto + 4 ? kTexto : kTextoMenor);
    const QFontMetricsF medidas(fonte);
    pintor.save();
    pintor.setClipRect(QRectF(esquerda - 2, lugar_.top(), largura + 4, lugar_.height()));
    pintor.setFont(fonte);
    double y = topo;
    for (const TSerie& serie : series_) {
        const double meio = y + linha / 2;
        if (serie.tamanho == 0) {
            QPen caneta = serie.caneta;
            // Qt's default square cap would lengthen every dash by the pen's width and narrow the
            // gaps in so short a sample.
            caneta.setCapStyle(Qt::FlatCap);
            pintor.setPen(caneta);
            pintor.drawLine(QPointF(esquerda, meio), QPointF(esquerda + 25, meio));
        } else {
            // Capped at 9 pixels and centred on the 25 pixels a line's sample takes, so that the
            // names line up.
            DesenharMarcas(pintor, serie.forma, std::min(serie.tamanho, 9.0), serie.cor,
                           {QPointF(esquerda + 12.5, meio)});
        }
        pintor.setPen(kCinzaEscuro);
        pintor.drawText(QRectF(esquerda + 31, y, largura - 31, linha), Qt::AlignLeft | Qt::AlignVCenter,
                        medidas.elidedText(serie.nome, Qt::ElideRight, largura - 31));
        y += linha;
    }
    pintor.restore();
}

QRectF TPainel::Desenhar(QPainter& pintor) const
{
    const QRectF area = Area();
    // The painter's state is put back at the end, so hints, font and pen do not leak into what the
    // caller draws next.
    pintor.save();
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.setRenderHint(QPainter::TextAntialiasing);
    pintor.setPen(kCinzaEscuro);
    pintor.setFont(Fonte(kTitulo, true));
    DesenharLinhaCentrada(pintor, titulo_, QRectF(area.left(), lugar_.top(), area.width(), kAltoDoTitulo - 4),
                          lugar_.right(), Qt::AlignBottom);
    DesenharEixos(pintor, area);
    DesenharSeries(pintor, area);
    DesenharLegenda(pintor);
    pintor.restore();
    return area;
}
