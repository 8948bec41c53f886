// SPDX-License-Identifier: MIT
#include "Acessibilidade.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace {
QAccessibleInterface* JanelaPrincipal(const QString& classe, QObject* objeto)
{
    if (classe == QLatin1String("TForm1") && objeto != nullptr && objeto->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(objeto), QAccessible::Window);
    return nullptr;
}
} // namespace

void InstalarAcessibilidade()
{
    static bool instalada = false;
    if (!instalada)
        QAccessible::installFactory(JanelaPrincipal);
    instalada = true;
}
