// SPDX-License-Identifier: MIT
#include "TStringGridDelegate.h"

#include <QApplication>
#include <QPainter>

#include "TStringGridText.h"

namespace {
// Paints a cell in two passes: the style draws an item whose text has been taken out, then the
// text goes on top through DrawGridText, with QPainter::drawText for what that declines.
constexpr int kMargemDoTexto = 2; // pixels between a cell's left edge and its text
}

void TStringGridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem opcao = option;
    initStyleOption(&opcao, index);
    const QString texto = opcao.text;
    // Cleared before the style draws, or the text would appear twice.
    opcao.text.clear();
    const QWidget* widget = opcao.widget;
    QStyle* estilo = widget != nullptr ? widget->style() : QApplication::style();
    // Background, selection and focus as the style draws them; the text ourselves.
    estilo->drawControl(QStyle::CE_ItemViewItem, &opcao, painter, widget);
    if (texto.isEmpty())
        return;
    const bool selecionada = opcao.state & QStyle::State_Selected;
    painter->save();
    painter->setClipRect(opcao.rect);
    painter->setFont(opcao.font);
    // The Normal group is used whatever the cell's state, so the text keeps its colour in an
    // inactive window.
    painter->setPen(opcao.palette.color(QPalette::Normal, selecionada ? QPalette::HighlightedText : QPalette::Text));
    const QRect area = opcao.rect.adjusted(kMargemDoTexto, 0, 0, 0);
    if (!DrawGridText(painter, area, texto))
        painter->drawText(area, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, texto);
    painter->restore();
}
