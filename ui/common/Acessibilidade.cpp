// SPDX-License-Identifier: MIT
#include "Acessibilidade.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QApplication>
#include <QMenu>
#include <QString>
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

// What a window announces: a notification that lives outside the window's tree of widgets, as a
// message that comes and goes does. It is "shown" to assistive technology each time its text
// changes, and a screen reader speaks a notification as it is shown. Its parent is the program,
// not the window: a screen reader that sees it come from the window names the window again
// first, and the total would be said twice.
const QString kNomeDoAviso = QStringLiteral("Aviso");

class Aviso : public QObject {
public:
    using QObject::QObject;
    QString texto;
};

class AvisoAcessivel : public QAccessibleObject {
public:
    explicit AvisoAcessivel(Aviso* aviso) : QAccessibleObject(aviso) {}

    QAccessible::Role role() const override { return QAccessible::Notification; }
    QString text(QAccessible::Text tipo) const override
    {
        return tipo == QAccessible::Name ? static_cast<const Aviso*>(object())->texto : QString();
    }
    QAccessible::State state() const override { return {}; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(qApp); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
};

// The program as a whole. Qt leaves pop-up windows out of the program's children, so a context
// menu, though spoken as it opens, could not be found by walking the tree from the program down;
// here an open menu is one of the program's windows, after the others, as long as it is open.
class Programa : public QAccessibleApplication {
public:
    int childCount() const override { return QAccessibleApplication::childCount() + static_cast<int>(Menus().size()); }
    QAccessibleInterface* child(int indice) const override
    {
        const int janelas = QAccessibleApplication::childCount();
        if (indice < janelas)
            return QAccessibleApplication::child(indice);
        const QList<QMenu*> menus = Menus();
        return indice - janelas < menus.size() ? QAccessible::queryAccessibleInterface(menus[indice - janelas])
                                               : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* filho) const override
    {
        const int indice = QAccessibleApplication::indexOfChild(filho);
        if (indice >= 0 || filho == nullptr)
            return indice;
        const int menu = static_cast<int>(Menus().indexOf(qobject_cast<QMenu*>(filho->object())));
        return menu < 0 ? -1 : QAccessibleApplication::childCount() + menu;
    }

private:
    static QList<QMenu*> Menus()
    {
        QList<QMenu*> menus;
        for (QWidget* janela : QApplication::topLevelWidgets())
            if (auto* menu = qobject_cast<QMenu*>(janela); menu != nullptr && menu->isVisible())
                menus.append(menu);
        return menus;
    }
};

QAccessibleInterface* JanelaPrincipal(const QString& classe, QObject* objeto)
{
    if (objeto != nullptr && objeto == qApp)
        return new Programa;
    if (auto* aviso = dynamic_cast<Aviso*>(objeto))
        return new AvisoAcessivel(aviso);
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

void Anunciar(QWidget* janela, const QString& texto)
{
    auto* aviso = dynamic_cast<Aviso*>(janela->findChild<QObject*>(kNomeDoAviso, Qt::FindDirectChildrenOnly));
    if (aviso == nullptr) {
        aviso = new Aviso(janela);
        aviso->setObjectName(kNomeDoAviso);
    }
    aviso->texto = texto;
    QAccessibleEvent mostrado(aviso, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&mostrado);
}
