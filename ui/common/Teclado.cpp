// SPDX-License-Identifier: MIT
#include "Teclado.h"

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
} // namespace

void PrepararParaOTeclado(QWidget* janela)
{
    auto* enter = new EnterApertaOBotao(janela);
    for (QPushButton* botao : janela->findChildren<QPushButton*>())
        botao->installEventFilter(enter);
    janela->installEventFilter(new FocoSempreVisivel(janela));
}
