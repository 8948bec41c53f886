// SPDX-License-Identifier: MIT
#include "FonteArmazenada.h"

#include <QFont>
#include <QVariant>
#include <QWidget>

namespace {
void Aplicar(QWidget* widget)
{
    const QVariant altura = widget->property("FontHeight");
    if (!altura.isValid())
        return;
    QFont fonte = widget->font();
    fonte.setPixelSize(-altura.toInt());
    widget->setFont(fonte);
}
} // namespace

void AplicarFontesArmazenadas(QWidget* janela)
{
    // The window first: its children that store no height of their own inherit its font.
    Aplicar(janela);
    for (QWidget* widget : janela->findChildren<QWidget*>())
        Aplicar(widget);
}
