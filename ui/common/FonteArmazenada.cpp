// SPDX-License-Identifier: MIT
#include "FonteArmazenada.h"

#include <QChildEvent>
#include <QDynamicPropertyChangeEvent>
#include <QFont>
#include <QVariant>
#include <QWidget>

namespace {
constexpr const char* kAltura = "FontHeight";

void Aplicar(QWidget* widget)
{
    // The height is a layout's own property, set on a few of its widgets: asking every widget of
    // a window for it by name would search each one's class properties first.
    if (!widget->dynamicPropertyNames().contains(kAltura))
        return;
    const QVariant altura = widget->property(kAltura);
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

TFontesAoMontar::TFontesAoMontar(QWidget* janela)
{
    janela->installEventFilter(this);
}

bool TFontesAoMontar::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() == QEvent::ChildAdded) {
        QObject* filho = static_cast<QChildEvent*>(evento)->child();
        if (filho->isWidgetType())
            filho->installEventFilter(this);
    } else if (evento->type() == QEvent::DynamicPropertyChange &&
               static_cast<QDynamicPropertyChangeEvent*>(evento)->propertyName() == kAltura && objeto->isWidgetType()) {
        Aplicar(static_cast<QWidget*>(objeto));
    }
    return false;
}
