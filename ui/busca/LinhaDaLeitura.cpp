// SPDX-License-Identifier: MIT
#include "LinhaDaLeitura.h"

#include <QPainter>
#include <QStyle>

// Shortens the text afresh at each paint, to the width of that moment, so text() is never altered.
TLinhaDaLeitura::TLinhaDaLeitura(QWidget* parent) : QLabel(parent)
{
    setWordWrap(false);
    // The painting elides and draws the raw string, so markup would show as tags.
    setTextFormat(Qt::PlainText);
    // It takes the width the buttons leave it, however long its text.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

QSize TLinhaDaLeitura::minimumSizeHint() const
{
    // Asks for one line's height and no width.
    return {0, fontMetrics().height()};
}

void TLinhaDaLeitura::paintEvent(QPaintEvent*)
{
    QPainter pintor(this);
    const QRect area = contentsRect();
    const QString linha = fontMetrics().elidedText(text(), Qt::ElideRight, area.width());
    style()->drawItemText(&pintor, area, static_cast<int>(alignment()), palette(), isEnabled(), linha,
                          foregroundRole());
}
