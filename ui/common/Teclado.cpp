// SPDX-License-Identifier: MIT
#include "Teclado.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QWidget>
#include <functional>
#include <utility>

namespace {
// A key that, pressed on the object it watches, does something of the program's in place of
// what Qt would do.
class Tecla : public QObject {
public:
    using Teste = std::function<bool(const QKeyEvent&)>;
    using Acao = std::function<void(QObject*)>;

    Tecla(QObject* dono, Teste teste, Acao acao) : QObject(dono), teste_(std::move(teste)), acao_(std::move(acao)) {}

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (evento->type() != QEvent::KeyPress || !teste_(static_cast<const QKeyEvent&>(*evento)))
            return false;
        acao_(objeto);
        return true;
    }

private:
    Teste teste_;
    Acao acao_;
};

Qt::KeyboardModifiers Modificadores(const QKeyEvent& tecla)
{
    return tecla.modifiers() & ~Qt::KeypadModifier;
}

// Qt's push button takes Return only as a dialog's default button; here Return and Enter do
// what Space does on any focused button, without making it a default button (which would also
// change how it is drawn).
bool Enter(const QKeyEvent& tecla)
{
    return (tecla.key() == Qt::Key_Return || tecla.key() == Qt::Key_Enter) && Modificadores(tecla) == Qt::NoModifier &&
           !tecla.isAutoRepeat();
}

// Alt+F4 that nothing in the window took. A filter on the window sees the key whatever holds
// the focus, since an unhandled key travels up to the window.
bool AltF4(const QKeyEvent& tecla)
{
    return tecla.key() == Qt::Key_F4 && Modificadores(tecla) == Qt::AltModifier;
}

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
} // namespace

void PrepararParaOTeclado(QWidget* janela)
{
    // On Wayland the compositor may bind no key to close a window (weston binds none); there
    // Alt+F4 is the window's close command, as it is on the desktops the windows come from.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        janela->installEventFilter(
            new Tecla(janela, AltF4, [](QObject* objeto) { static_cast<QWidget*>(objeto)->close(); }));
    auto* enter = new Tecla(janela, Enter, [](QObject* objeto) { static_cast<QPushButton*>(objeto)->animateClick(); });
    for (QPushButton* botao : janela->findChildren<QPushButton*>())
        botao->installEventFilter(enter);
    janela->installEventFilter(new FocoSempreVisivel(janela));
}
