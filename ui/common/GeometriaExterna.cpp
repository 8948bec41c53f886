// SPDX-License-Identifier: MIT
#include "GeometriaExterna.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QVariant>
#include <algorithm>

void GeometriaExterna::Aplicar(QWidget* janela)
{
    const QRect externa(janela->property("Left").toInt(), janela->property("Top").toInt(),
                        janela->property("Width").toInt(), janela->property("Height").toInt());
    // The window is this object's parent and deletes it, so the pointer needs no keeping.
    new GeometriaExterna(janela, externa);
}

QPoint GeometriaExterna::LugarNaTela(const QRect& externa, const QRect& disponivel)
{
    const auto eixo = [](int lugar, int tamanho, int inicio, int fim) {
        // Both ends are inclusive: a frame 300 wide at 700, on an area from 0 to 799, would end at
        // 999, so it moves to 500. The start is enforced last, so it wins when the frame is larger
        // than the area.
        if (lugar + tamanho - 1 > fim)
            lugar = fim + 1 - tamanho;
        return std::max(lugar, inicio);
    };
    if (disponivel.isEmpty())
        return externa.topLeft();
    return {eixo(externa.x(), externa.width(), disponivel.left(), disponivel.right()),
            eixo(externa.y(), externa.height(), disponivel.top(), disponivel.bottom())};
}

QRect GeometriaExterna::NaTela(const QRect& externa, const QRect& disponivel)
{
    if (disponivel.isEmpty())
        return externa;
    QRect lugar(externa.topLeft(), externa.size().boundedTo(disponivel.size()));
    lugar.moveTopLeft(LugarNaTela(lugar, disponivel));
    return lugar;
}

GeometriaExterna::GeometriaExterna(QWidget* janela, QRect externa) : QObject(janela), janela_(janela), externa_(externa)
{
    if (const QScreen* tela = QGuiApplication::primaryScreen())
        externa_ = NaTela(externa_, tela->availableGeometry());
    janela_->move(externa_.topLeft());
    janela_->resize(externa_.size());
    janela_->installEventFilter(this);
}

bool GeometriaExterna::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == janela_ && !ajustada_) {
        switch (event->type()) {
        // Each timer has this object as its context, so none fires once the window has deleted it.
        case QEvent::Show:
            // The frame appears a little after the window; look again while it settles.
            for (int atraso : {10, 50, 150, 400})
                QTimer::singleShot(atraso, this, &GeometriaExterna::AjustarAMoldura);
            break;
        case QEvent::Move:
        case QEvent::Resize:
            if (janela_->isVisible())
                AjustarAMoldura();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

void GeometriaExterna::AjustarAMoldura()
{
    if (ajustada_)
        return;
    const QSize moldura = janela_->frameGeometry().size() - janela_->geometry().size();
    // No difference in size means no frame is known yet; a later timer, move or resize tries
    // again.
    if (moldura.isEmpty())
        return;
    // Set before the resize and move, whose own events come back through eventFilter and would
    // call this method from within itself.
    ajustada_ = true;
    // An outer size of 400 x 300 with a frame of 8 x 30 leaves a client of 392 x 270.
    janela_->resize(externa_.size() - moldura);
    janela_->move(externa_.topLeft());
}
