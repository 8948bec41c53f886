// SPDX-License-Identifier: MIT
#include "FaixaDeCalor.h"

#include <QColor>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "MedidasDoGrafico.h"

namespace {

// From dark blue (no mismatch) through green to yellow (every night), readable in grey too.
QColor Cor(double fracao)
{
    static const QColor paradas[] = {QColor(0x44, 0x01, 0x54), QColor(0x31, 0x68, 0x8e), QColor(0x35, 0xb7, 0x79),
                                     QColor(0xfd, 0xe7, 0x25)};
    fracao = std::clamp(fracao, 0.0, 1.0) * 3.0;
    const int i = std::min(2, static_cast<int>(fracao));
    const double f = fracao - i;
    const QColor& a = paradas[i];
    const QColor& b = paradas[i + 1];
    return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * f),
                            static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * f),
                            static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * f));
}

QColor CorDaContagem(std::int32_t contagem, std::int32_t maximo)
{
    return Cor(static_cast<double>(contagem) / std::max(1, maximo));
}

// One house's row, `n` cells of which cell i spans the trials `de(i)` to `ate(i)`: one rectangle
// per run of equal counts, never more than the row's pixel columns.
template <class Contagem, class De, class Ate>
void Fileira(QPainter& pintor, std::size_t n, Contagem contagem, De de, Ate ate, std::size_t tentativas,
             const QRectF& linha, std::int32_t maximo)
{
    const double t = static_cast<double>(std::max<std::size_t>(tentativas, 1));
    for (const TTrecho& trecho : TrechosDaFaixa(n, contagem, static_cast<std::size_t>(std::ceil(linha.width())))) {
        const double x0 = linha.left() + linha.width() * static_cast<double>(de(trecho.inicio)) / t;
        const double x1 = linha.left() + linha.width() * static_cast<double>(ate(trecho.fim - 1)) / t;
        pintor.fillRect(QRectF(x0, linha.top(), x1 - x0, linha.height()), CorDaContagem(trecho.valor, maximo));
    }
}

void Legenda(QPainter& pintor, const QRectF& area, std::int32_t maximo)
{
    const double esquerda = area.right() + 15;
    pintor.setFont(Fonte(kTexto));
    pintor.drawText(QRectF(esquerda, area.top() - 4, kDireita - 20, 34), Qt::TextWordWrap,
                    QStringLiteral("nights whose artist's style differs"));
    const double topo = area.top() + 34;
    const double passo = std::min(14.0, (area.bottom() - topo) / (maximo + 1));
    for (std::int32_t c = 0; c <= maximo; ++c) {
        const QRectF caixa(esquerda, topo + passo * (maximo - c), 18, passo);
        pintor.fillRect(caixa, CorDaContagem(c, maximo));
        if (c == 0 || c == maximo || c % 2 == 0)
            pintor.drawText(QRectF(caixa.right() + 6, caixa.top() - 3, 40, passo + 6), Qt::AlignVCenter,
                            QString::number(c));
    }
    pintor.drawRect(QRectF(esquerda, topo, 18, passo * (maximo + 1)));
}

} // namespace

void DesenharFaixaDeCalor(QPainter& pintor, const TDadosDoGrafico& dados, const TPercurso& percurso, const QRectF& area)
{
    pintor.save();
    pintor.setPen(Qt::black);
    pintor.setFont(Fonte(kTitulo, true));
    pintor.drawText(QRectF(area.left(), area.top() - 26, area.width(), 22), Qt::AlignHCenter,
                    percurso.resumido ? QStringLiteral("Each house's mismatching nights at the end of each search")
                                      : QStringLiteral("Each house's mismatching nights after each trial"));
    const std::int32_t maximo = std::max<std::int32_t>(dados.noites, 1);
    const double altura = area.height() / static_cast<double>(std::max<std::size_t>(percurso.casas, 1));
    pintor.setPen(Qt::NoPen);
    for (std::size_t h = 0; h < percurso.casas; ++h) {
        const double topo = area.top() + static_cast<double>(h) * altura;
        const QRectF linha(area.left(), topo, area.width(), altura);
        if (percurso.resumido) {
            // Each search spans its trials, in the colour of its last.
            const auto& b = percurso.buscas;
            Fileira(
                pintor, b.size(),
                [&](std::size_t i) { return h < b[i].diferentesAoFim.size() ? b[i].diferentesAoFim[h] : 0; },
                [&](std::size_t i) { return b[i].inicio; }, [&](std::size_t i) { return b[i].fim; },
                percurso.tentativas, linha, maximo);
        } else {
            Fileira(
                pintor, dados.tentativas.size(),
                [&](std::size_t i) {
                    const auto& d = dados.tentativas[i].diferentes;
                    return h < d.size() ? d[h] : 0;
                },
                [](std::size_t i) { return i; }, [](std::size_t i) { return i + 1; }, percurso.tentativas, linha,
                maximo);
        }
    }
    pintor.setPen(Qt::black);
    pintor.setFont(Fonte(kTexto));
    for (std::size_t h = 0; h < percurso.casas; ++h)
        pintor.drawText(QRectF(0, area.top() + static_cast<double>(h) * altura, area.left() - 8, altura),
                        Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Casa %1").arg(h));
    pintor.setBrush(Qt::NoBrush);
    pintor.drawRect(area);
    Legenda(pintor, area, maximo);
    pintor.restore();
}
