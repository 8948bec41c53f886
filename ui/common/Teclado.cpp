// SPDX-License-Identifier: MIT
#include "Teclado.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QWidget>

namespace {
// Qt's push button takes Return only as a dialog's default button; here Return and Enter do
// what Space does on any focused button, without making it a default button (which would also
// change how it is drawn).
class EnterApertaOBotao : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (evento->type() != QEvent::KeyPress)
            return false;
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        const bool enter = tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter;
        const Qt::KeyboardModifiers modificadores = tecla->modifiers() & ~Qt::KeypadModifier;
        if (!enter || modificadores != Qt::NoModifier || tecla->isAutoRepeat())
            return false;
        static_cast<QPushButton*>(objeto)->animateClick();
        return true;
    }
};

// Qt draws the focus only once the keyboard has moved it, and forgets that whenever the window
// is shown or activated anew; a keyboard user needs to see where the focus is from the start.
class FocoSempreVisivel : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (evento->type() == QEvent::Show || evento->type() == QEvent::WindowActivate)
            static_cast<QWidget*>(objeto)->setAttribute(Qt::WA_KeyboardFocusChange);
        return false;
    }
};
// Alt+F4 that nothing in the window took closes the window. A filter on the window sees the key
// whatever holds the focus, since an unhandled key travels up to the window.
class AltF4Fecha : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (evento->type() != QEvent::KeyPress)
            return false;
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        if (tecla->key() != Qt::Key_F4 || (tecla->modifiers() & ~Qt::KeypadModifier) != Qt::AltModifier)
            return false;
        static_cast<QWidget*>(objeto)->close();
        return true;
    }
};
} // namespace

void PrepararParaOTeclado(QWidget* janela)
{
    // On Wayland the compositor may bind no key to close a window (weston binds none); there
    // Alt+F4 is the window's close command, as it is on the desktops the windows come from.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        janela->installEventFilter(new AltF4Fecha(janela));
    auto* enter = new EnterApertaOBotao(janela);
    for (QPushButton* botao : janela->findChildren<QPushButton*>())
        botao->installEventFilter(enter);
    janela->installEventFilter(new FocoSempreVisivel(janela));
}
