// SPDX-License-Identifier: MIT
#include "FaixaDeCalor.h"

#include <QColor>
#include <QLinearGradient>
#include <QPainter>
#include <algorithm>

namespace {

// From dark blue (fewest mismatches) through green to yellow (most), readable in grey too.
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

} // namespace

void DesenharFaixaDeCalor(QPainter& pintor, const TDadosDoGrafico& dados, const QRectF& area, const QFont& fonte)
{
    pintor.save();
    pintor.setFont(QFont(fonte.family(), 11, QFont::Bold));
    pintor.setPen(Qt::black);
    pintor.drawText(QRectF(0, area.top() - 24, area.right(), 20), Qt::AlignHCenter,
                    QStringLiteral("Each house's Diferentes after each trial"));
    pintor.setFont(fonte);

    std::size_t casas = 0;
    std::int32_t minimo = INT32_MAX, maximo = INT32_MIN;
    for (const TLinhaDeRastro& l : dados.tentativas) {
        casas = std::max(casas, l.diferentes.size());
        for (std::int32_t d : l.diferentes) {
            minimo = std::min(minimo, d);
            maximo = std::max(maximo, d);
        }
    }
    const double n = static_cast<double>(dados.tentativas.size());
    if (casas == 0 || n == 0) {
        pintor.restore();
        return;
    }
    const double altura = area.height() / static_cast<double>(casas);
    const double largura = area.width() / n;
    const double faixa = std::max(1, maximo - minimo);
    for (std::size_t i = 0; i < dados.tentativas.size(); ++i) {
        const auto& diferentes = dados.tentativas[i].diferentes;
        for (std::size_t h = 0; h < diferentes.size(); ++h) {
            const QRectF celula(area.left() + static_cast<double>(i) * largura,
                                area.top() + static_cast<double>(h) * altura, largura + 0.5, altura + 0.5);
            pintor.fillRect(celula, Cor((diferentes[h] - minimo) / faixa));
        }
    }
    pintor.setPen(Qt::black);
    for (std::size_t h = 0; h < casas; ++h)
        pintor.drawText(QRectF(0, area.top() + static_cast<double>(h) * altura, area.left() - 8, altura),
                        Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Casa %1").arg(h));
    pintor.drawRect(area);
    pintor.drawText(QRectF(area.left(), area.bottom() + 6, area.width(), 20), Qt::AlignHCenter,
                    QStringLiteral("trial, counted across the run (1 to %1)").arg(dados.tentativas.size()));

    // The colour scale, right of the strip.
    const QRectF escala(area.right() + 30, area.top(), 18, area.height());
    QLinearGradient gradiente(escala.bottomLeft(), escala.topLeft());
    for (double f : {0.0, 1.0 / 3, 2.0 / 3, 1.0})
        gradiente.setColorAt(f, Cor(f));
    pintor.fillRect(escala, gradiente);
    pintor.drawRect(escala);
    pintor.drawText(QPointF(escala.right() + 6, escala.top() + 12), QString::number(maximo));
    pintor.drawText(QPointF(escala.right() + 6, escala.bottom()), QString::number(minimo));
    pintor.drawText(QRectF(escala.left() - 10, escala.bottom() + 6, 140, 20), Qt::AlignLeft,
                    QStringLiteral("Diferentes"));
    pintor.restore();
}
