// SPDX-License-Identifier: MIT
#include "Teclado.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

namespace {
Qt::KeyboardModifiers Modificadores(const QKeyEvent& tecla)
{
    // The keypad's keys carry a modifier of their own; the keypad's Enter is Enter all the same.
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

bool AltF4(const QKeyEvent& tecla)
{
    return tecla.key() == Qt::Key_F4 && Modificadores(tecla) == Qt::AltModifier;
}

class TecladoDoPrograma : public QObject {
public:
    explicit TecladoDoPrograma(QObject* dono)
        : QObject(dono), wayland_(QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
    {
    }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (!objeto->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(objeto);
        switch (evento->type()) {
        case QEvent::Show:
        case QEvent::WindowActivate:
            // Qt draws the focus only once the keyboard has moved it, and forgets that whenever
            // a window is shown or activated anew; a keyboard user needs to see where the focus
            // is from the start.
            if (widget->isWindow())
                widget->setAttribute(Qt::WA_KeyboardFocusChange);
            return false;
        case QEvent::KeyPress: {
            const auto& tecla = static_cast<const QKeyEvent&>(*evento);
            // A key goes first to the widget that has the focus: that is where it is seen.
            if (auto* botao = qobject_cast<QPushButton*>(widget); botao != nullptr && Enter(tecla)) {
                botao->animateClick();
                return true;
            }
            // On Wayland the compositor may bind no key to close a window (weston binds none);
            // there Alt+F4 is the window's close command, as it is on the desktops the windows
            // come from.
            if (wayland_ && AltF4(tecla)) {
                widget->window()->close();
                return true;
            }
            return false;
        }
        default:
            return false;
        }
    }

private:
    const bool wayland_;
};
} // namespace

namespace {
QPointer<TecladoDoPrograma> teclado;
} // namespace

void InstalarTecladoDoPrograma()
{
    if (teclado != nullptr || qApp == nullptr)
        return;
    teclado = new TecladoDoPrograma(qApp);
    qApp->installEventFilter(teclado);
}

void RemoverTecladoDoPrograma()
{
    delete teclado; // an object deleted leaves the application's filters by itself
}
