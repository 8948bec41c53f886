// SPDX-License-Identifier: MIT
#include "EstiloDeFoco.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QPushButton>
#include <QStyleOption>
#include <algorithm>

namespace {
// Draws the ring inside the rectangle: its outer line in the colour nearest the text, its inner
// line in the opposite one. Nothing is drawn inside the area left out.
void Anel(QPainter* pintor, const QRect& lugar, const QColor& texto, const QRect& deixar = {})
{
    const bool escuro = texto.lightnessF() < 0.5;
    const QColor fora = escuro ? Qt::black : Qt::white;
    const QColor dentro = escuro ? Qt::white : Qt::black;
    pintor->save();
    pintor->setRenderHint(QPainter::Antialiasing, false);
    pintor->setPen(Qt::NoPen);
    if (!deixar.isNull())
        pintor->setClipRegion(QRegion(lugar).subtracted(deixar), Qt::IntersectClip);
    const auto linha = [&](const QRect& r, const QColor& cor) {
        pintor->setBrush(cor);
        pintor->drawRect(QRect(r.left(), r.top(), r.width(), 1));
        pintor->drawRect(QRect(r.left(), r.bottom(), r.width(), 1));
        pintor->drawRect(QRect(r.left(), r.top(), 1, r.height()));
        pintor->drawRect(QRect(r.right(), r.top(), 1, r.height()));
    };
    linha(lugar, fora);
    linha(lugar.adjusted(1, 1, -1, -1), dentro);
    pintor->restore();
}

// Where the button's caption is drawn.
QRect LugarDaLegenda(const QStyle* estilo, const QStyleOptionButton& botao, const QWidget* widget)
{
    const QRect conteudo = estilo->subElementRect(QStyle::SE_PushButtonContents, &botao, widget);
    return estilo->itemTextRect(botao.fontMetrics, conteudo, Qt::AlignCenter | Qt::TextShowMnemonic,
                                botao.state & QStyle::State_Enabled, botao.text);
}
} // namespace

void EstiloDeFoco::drawPrimitive(PrimitiveElement elemento, const QStyleOption* opcao, QPainter* pintor,
                                 const QWidget* widget) const
{
    if (elemento == PE_FrameFocusRect) {
        // The focused item of an item view: the grid's current cell.
        if (qobject_cast<const QAbstractItemView*>(widget) != nullptr) {
            Anel(pintor, opcao->rect, opcao->palette.color(QPalette::Text));
            return;
        }
        // A button's focus is the ring drawn with the button; the style's own mark, drawn
        // over the caption's box, would cross the caption.
        if (qobject_cast<const QPushButton*>(widget) != nullptr)
            return;
    }
    QProxyStyle::drawPrimitive(elemento, opcao, pintor, widget);
}

void EstiloDeFoco::drawControl(ControlElement elemento, const QStyleOption* opcao, QPainter* pintor,
                               const QWidget* widget) const
{
    QProxyStyle::drawControl(elemento, opcao, pintor, widget);
    if (elemento != CE_PushButton || !(opcao->state & State_HasFocus) || !(opcao->state & State_KeyboardFocusChange))
        return;
    const auto* botao = qstyleoption_cast<const QStyleOptionButton*>(opcao);
    if (botao == nullptr)
        return;
    // As far inside as the caption leaves room for, on every side alike.
    const QRect caixa = opcao->rect;
    const QRect legenda = botao->text.isEmpty() ? QRect() : LugarDaLegenda(this, *botao, widget);
    int recuo = kRecuoNoBotao;
    if (!legenda.isNull())
        recuo =
            std::min({recuo, legenda.left() - caixa.left() - kEspessura, caixa.right() - legenda.right() - kEspessura,
                      legenda.top() - caixa.top() - kEspessura, caixa.bottom() - legenda.bottom() - kEspessura});
    recuo = std::max(recuo, 0);
    Anel(pintor, caixa.adjusted(recuo, recuo, -recuo, -recuo), opcao->palette.color(QPalette::ButtonText), legenda);
}
