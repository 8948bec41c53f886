// SPDX-License-Identifier: MIT
#include "FaixaDeCalor.h"

#include <QColor>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "LinhaCentrada.h"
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

// Each count that occurs gets a step of its own, spread over the whole scale, so that steps
// stay apart however few the counts are.
QColor CorDaContagem(std::int32_t contagem, const TPercurso& p)
{
    return Cor(static_cast<double>(contagem - p.menorDiferenca) / std::max(1, p.maiorDiferenca - p.menorDiferenca));
}

// One house's row, `n` cells of which cell i spans the trials `de(i)` to `ate(i)`: one rectangle
// per run of equal counts, never more than the row's pixel columns.
template <class Contagem, class De, class Ate>
void Fileira(QPainter& pintor, std::size_t n, Contagem contagem, De de, Ate ate, const TPercurso& p,
             const QRectF& linha)
{
    const double t = static_cast<double>(std::max<std::size_t>(p.tentativas, 1));
    for (const TTrecho& trecho : TrechosDaFaixa(n, contagem, static_cast<std::size_t>(std::ceil(linha.width())))) {
        const double x0 = linha.left() + linha.width() * static_cast<double>(de(trecho.inicio)) / t;
        const double x1 = linha.left() + linha.width() * static_cast<double>(ate(trecho.fim - 1)) / t;
        pintor.fillRect(QRectF(x0, linha.top(), x1 - x0, linha.height()), CorDaContagem(trecho.valor, p));
    }
}

// The steps that occur, each labelled, and the houses' total beside them: fixed, or its range.
void Legenda(QPainter& pintor, const QRectF& area, const TPercurso& p, std::int32_t noites)
{
    const double esquerda = area.right() + 15;
    pintor.setFont(Fonte(kTexto));
    pintor.drawText(QRectF(esquerda, area.top() - 4, kDireita - 20, 34), Qt::TextWordWrap,
                    Tr("nights (of %1) whose artist's style differs").arg(noites));
    const double topo = area.top() + 34;
    const std::int32_t passos = p.maiorDiferenca - p.menorDiferenca + 1;
    // The steps share what height is left (down to the row of the trial axis's labels, which lies
    // under the strip alone); on a short strip (a small window) only every so many is labelled,
    // from the top one down, so that no two labels meet.
    const double passo = std::clamp((area.bottom() + 20 - topo - 36) / passos, 3.0, 16.0);
    const auto cada = static_cast<std::int32_t>(std::ceil(14 / passo));
    for (std::int32_t c = p.menorDiferenca; c <= p.maiorDiferenca; ++c) {
        const QRectF caixa(esquerda, topo + passo * (p.maiorDiferenca - c), 18, passo);
        pintor.fillRect(caixa, CorDaContagem(c, p));
        const std::int32_t abaixoDoTopo = p.maiorDiferenca - c;
        if (abaixoDoTopo % cada == 0 || (c == p.menorDiferenca && (abaixoDoTopo % cada) * passo >= 14))
            pintor.drawText(QRectF(caixa.right() + 6, caixa.top() - 3, 40, passo + 6), Qt::AlignVCenter,
                            QString::number(c));
    }
    pintor.drawRect(QRectF(esquerda, topo, 18, passo * passos));
    const QString total = p.menorTotal == p.maiorTotal
                              ? Tr("all houses: %1, the same after every trial").arg(p.menorTotal)
                              : Tr("all houses: %1 to %2").arg(p.menorTotal).arg(p.maiorTotal);
    pintor.drawText(QRectF(esquerda, topo + passo * passos + 4, kDireita - 20, 34), Qt::TextWordWrap, total);
}

} // namespace

void DesenharFaixaDeCalor(QPainter& pintor, const TDadosDoGrafico& dados, const TPercurso& percurso, const QRectF& area)
{
    pintor.save();
    pintor.setPen(Qt::black);
    pintor.setFont(Fonte(kTitulo, true));
    DesenharLinhaCentrada(pintor,
                          percurso.resumido ? Tr("Each house's mismatching nights at the end of each search")
                                            : Tr("Each house's mismatching nights after each trial"),
                          QRectF(area.left(), area.top() - 26, area.width(), 22), area.right() + kDireita,
                          Qt::AlignTop);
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
                [&](std::size_t i) { return b[i].inicio; }, [&](std::size_t i) { return b[i].fim; }, percurso, linha);
        } else {
            Fileira(
                pintor, dados.tentativas.size(),
                [&](std::size_t i) { return h < dados.tentativas.Casas(i) ? dados.tentativas.Diferentes(i, h) : 0; },
                [](std::size_t i) { return i; }, [](std::size_t i) { return i + 1; }, percurso, linha);
        }
    }
    pintor.setPen(Qt::black);
    pintor.setFont(Fonte(kTexto));
    for (std::size_t h = 0; h < percurso.casas; ++h)
        pintor.drawText(QRectF(0, area.top() + static_cast<double>(h) * altura, area.left() - 8, altura),
                        Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Casa %1").arg(h));
    pintor.setBrush(Qt::NoBrush);
    pintor.drawRect(area);
    Legenda(pintor, area, percurso, dados.noites);
    pintor.restore();
}
