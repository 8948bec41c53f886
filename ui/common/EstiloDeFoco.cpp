// SPDX-License-Identifier: MIT
#include "EstiloDeFoco.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QStyleOption>

namespace {
void Anel(QPainter* pintor, const QRect& lugar, const QColor& cor)
{
    pintor->save();
    pintor->setRenderHint(QPainter::Antialiasing, false);
    pintor->setPen(Qt::NoPen);
    pintor->setBrush(cor);
    const int e = EstiloDeFoco::kEspessura;
    pintor->drawRect(QRect(lugar.left(), lugar.top(), lugar.width(), e));
    pintor->drawRect(QRect(lugar.left(), lugar.bottom() - e + 1, lugar.width(), e));
    pintor->drawRect(QRect(lugar.left(), lugar.top(), e, lugar.height()));
    pintor->drawRect(QRect(lugar.right() - e + 1, lugar.top(), e, lugar.height()));
    pintor->restore();
}
} // namespace

void EstiloDeFoco::drawPrimitive(PrimitiveElement elemento, const QStyleOption* opcao, QPainter* pintor,
                                 const QWidget* widget) const
{
    // The focused item of an item view: the grid's current cell.
    if (elemento == PE_FrameFocusRect && qobject_cast<const QAbstractItemView*>(widget) != nullptr) {
        const bool selecionado = opcao->state & State_Selected;
        Anel(pintor, opcao->rect, opcao->palette.color(selecionado ? QPalette::HighlightedText : QPalette::Text));
        return;
    }
    QProxyStyle::drawPrimitive(elemento, opcao, pintor, widget);
}

void EstiloDeFoco::drawControl(ControlElement elemento, const QStyleOption* opcao, QPainter* pintor,
                               const QWidget* widget) const
{
    QProxyStyle::drawControl(elemento, opcao, pintor, widget);
    if (elemento == CE_PushButton && (opcao->state & State_HasFocus) && (opcao->state & State_KeyboardFocusChange))
        Anel(pintor, opcao->rect.adjusted(kRecuoNoBotao, kRecuoNoBotao, -kRecuoNoBotao, -kRecuoNoBotao),
             opcao->palette.color(QPalette::ButtonText));
}
