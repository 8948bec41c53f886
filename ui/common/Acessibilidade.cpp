// SPDX-License-Identifier: MIT
#include "Acessibilidade.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace {
// A dialog that says whether it is modal: a screen reader then knows that the rest of the
// program waits for it.
class DialogoModal : public QAccessibleWidget {
public:
    explicit DialogoModal(QWidget* janela) : QAccessibleWidget(janela, QAccessible::Dialog) {}

    QAccessible::State state() const override
    {
        QAccessible::State estado = QAccessibleWidget::state();
        estado.modal = widget()->windowModality() != Qt::NonModal || widget()->isModal();
        return estado;
    }
};

QAccessibleInterface* JanelaPrincipal(const QString& classe, QObject* objeto)
{
    if (objeto == nullptr || !objeto->isWidgetType())
        return nullptr;
    if (classe == QLatin1String("TForm1"))
        return new QAccessibleWidget(static_cast<QWidget*>(objeto), QAccessible::Window);
    if (classe == QLatin1String("TFrmCasas"))
        return new DialogoModal(static_cast<QWidget*>(objeto));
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
