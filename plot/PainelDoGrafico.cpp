// SPDX-License-Identifier: MIT
#include "PainelDoGrafico.h"

#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QHash>
#include <QLegend>
#include <QLegendMarker>
#include <QPainter>
#include <QValueAxis>
#include <cmath>

#include "MedidasDoGrafico.h"

TPainel::TPainel(const QString& titulo, const QRectF& lugar, double plano) : lugar_(lugar), plano_(plano)
{
    grafico_->setTitle(titulo);
    grafico_->setTitleFont(Fonte(kTitulo, true));
    grafico_->setFont(Fonte(kTexto));
    grafico_->legend()->setFont(Fonte(kTexto));
    grafico_->legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);
    grafico_->setBackgroundRoundness(0);
    grafico_->setAnimationOptions(QChart::NoAnimation);
}

QValueAxis* TPainel::EixoDeTentativas(const TPercurso& percurso)
{
    auto* eixo = new QValueAxis;
    // In the axis's own unit: trials, or searches once each is summed up.
    const auto unidade = static_cast<double>(percurso.unidadeDoEixo);
    eixo->setRange(0, static_cast<double>(std::max<std::size_t>(percurso.tentativas, 1)) / unidade);
    eixo->setTickType(QValueAxis::TicksDynamic);
    eixo->setTickAnchor(0);
    eixo->setTickInterval(static_cast<double>(percurso.passoDoEixo) / unidade);
    eixo->setLabelFormat("%d");
    eixo->setLabelsFont(Fonte(kTexto));
    grafico_->addAxis(eixo, Qt::AlignBottom);
    return eixo;
}

void TPainel::EixoVertical(QAbstractAxis* eixo, const QString& titulo)
{
    eixo->setTitleText(titulo);
    eixo->setTitleFont(Fonte(kTexto));
    eixo->setLabelsFont(Fonte(kTexto));
    grafico_->addAxis(eixo, Qt::AlignLeft);
}

void TPainel::Acrescentar(QAbstractSeries* serie, QAbstractAxis* x, QAbstractAxis* y)
{
    grafico_->addSeries(serie);
    serie->attachAxis(x);
    serie->attachAxis(y);
}

void TPainel::MarcaDaLegenda(QAbstractSeries* serie, QLegend::MarkerShape forma, const QColor& cor)
{
    for (QLegendMarker* marca : grafico_->legend()->markers(serie)) {
        marca->setShape(forma);
        marca->setBrush(cor);
        marca->setPen(QPen(cor.darker(140)));
    }
}

QRectF TPainel::Desenhar(QPainter& pintor)
{
    QGraphicsScene cena;
    cena.addItem(grafico_.get());
    grafico_->resize(lugar_.size());
    QLegend* legenda = grafico_->legend();
    legenda->detachFromChart();
    legenda->setBackgroundVisible(false);
    legenda->setAlignment(Qt::AlignLeft);
    legenda->setGeometry(QRectF(kEsquerda + plano_ + 15, 30, kDireita - 20, lugar_.height() - 40));
    // The margins are nudged until the plot area covers the shared pixels. They start from where
    // the same panel, at the same size, last ended: a window that draws again after each search
    // then mostly lays its charts out once, not twice or more.
    thread_local QHash<QString, QMargins> ultimas;
    const QString chave =
        QStringLiteral("%1|%2x%3|%4").arg(grafico_->title()).arg(lugar_.width()).arg(lugar_.height()).arg(plano_);
    QMargins margens = ultimas.value(chave, QMargins(0, 0, 0, 0));
    for (int passo = 0; passo < 4; ++passo) {
        grafico_->setMargins(margens);
        grafico_->layout()->invalidate();
        grafico_->layout()->activate();
        const QRectF area = grafico_->plotArea();
        const int esquerda = static_cast<int>(std::lround(kEsquerda - area.left()));
        const int direita = static_cast<int>(std::lround(area.right() - (kEsquerda + plano_)));
        if (esquerda == 0 && direita == 0)
            break; // in place: another layout would change nothing
        margens.setLeft(margens.left() + esquerda);
        margens.setRight(margens.right() + direita);
    }
    if (ultimas.size() > 64)
        ultimas.clear(); // a window resized again and again leaves a size behind at each step
    ultimas.insert(chave, margens);
    legenda->update();
    cena.render(&pintor, lugar_, QRectF(QPointF(0, 0), lugar_.size()));
    const QRectF area = grafico_->plotArea().translated(lugar_.topLeft());
    cena.removeItem(grafico_.get());
    return area;
}
