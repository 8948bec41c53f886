// SPDX-License-Identifier: MIT
#include "LinhaCentrada.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>

void DesenharLinhaCentrada(QPainter& pintor, const QString& texto, const QRectF& faixa, double largura, int alinhamento)
{
    const QFontMetricsF medidas(pintor.font());
    const double precisa = medidas.horizontalAdvance(texto);
    QRectF lugar = faixa;
    if (precisa > faixa.width()) {
        // As wide as the picture, but still centred over the band where the text lets it be.
        const double meio = precisa + 8 >= largura
                                ? largura / 2
                                : std::clamp(faixa.center().x(), precisa / 2 + 4, largura - precisa / 2 - 4);
        const double metade = std::min(precisa / 2, largura / 2 - 4);
        lugar = QRectF(meio - metade, faixa.top(), 2 * metade, faixa.height());
    }
    pintor.drawText(lugar, Qt::AlignHCenter | alinhamento, medidas.elidedText(texto, Qt::ElideRight, lugar.width()));
}
