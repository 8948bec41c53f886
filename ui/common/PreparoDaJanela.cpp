// SPDX-License-Identifier: MIT
#include "PreparoDaJanela.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QEvent>
#include <QList>
#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <utility>

#include "FonteArmazenada.h"
#include "GeometriaExterna.h"
#include "TratamentoDeFalhas.h"

namespace {
constexpr int kMargem = 8; // the layout's margin beyond the farthest control

// The smallest the window may be made: large enough to show every control whole, with the
// layout's margin beyond the farthest. A scrolling area (the table) may be cut, as it scrolls; a
// total or a button that cannot be seen may not.
void DefinirTamanhoMinimo(QWidget* janela)
{
    QRect controles;
    for (QWidget* filho : janela->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!filho->isWindow() && !filho->isHidden() && qobject_cast<QAbstractScrollArea*>(filho) == nullptr)
            controles |= filho->geometry();
    if (!controles.isNull())
        janela->setMinimumSize(controles.right() + 1 + kMargem, controles.bottom() + 1 + kMargem);
}

// A window with a scrolling area (the results window and its table) on a screen too small for
// its stored layout (800 x 600 at twice the scale): the table gives up rows and columns, the
// controls below it move up with the window's bottom edge and every control moves left with its
// right edge, just as far as the window is short of the stored layout's extent, so that the
// button and the total stay whole on the screen. Wherever the stored layout fits, every control
// keeps its stored place and size exactly.
class TLayoutElastico : public QObject {
public:
    TLayoutElastico(QWidget* janela, QAbstractScrollArea* area) : QObject(janela), janela_(janela), area_(area)
    {
        for (QWidget* filho : janela->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!filho->isWindow() && filho != area_)
                lugares_.append({filho, filho->pos()});
        areaGuardada_ = area_->geometry();
        for (const TLugar& l : std::as_const(lugares_))
            if (l.ponto.y() >= areaGuardada_.bottom())
                fundo_ = std::max(fundo_, l.ponto.y() + l.controle->height());
        // The table keeps at least a quarter of its stored size, its header and a few rows.
        const QSize menorArea = areaGuardada_.size() / 4;
        int largura = areaGuardada_.x() + menorArea.width() + kMargem;
        for (const TLugar& l : std::as_const(lugares_))
            largura = std::max(largura, l.controle->width() + 2 * kMargem);
        const int abaixo = std::max(0, fundo_ - (areaGuardada_.bottom() + 1));
        janela->setMinimumSize(largura, areaGuardada_.y() + menorArea.height() + abaixo + kMargem);
        janela->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* observado, QEvent* evento) override
    {
        if (observado == janela_ && evento->type() == QEvent::Resize)
            Ajustar(janela_->size());
        return QObject::eventFilter(observado, evento);
    }

private:
    struct TLugar {
        QPointer<QWidget> controle;
        QPoint ponto; // stored
    };

    void Ajustar(QSize tamanho)
    {
        const int falta = fundo_ > 0 ? std::max(0, fundo_ + kMargem - tamanho.height()) : 0;
        for (const TLugar& l : std::as_const(lugares_)) {
            if (l.controle == nullptr)
                continue;
            const int x = std::max(kMargem, std::min(l.ponto.x(), tamanho.width() - kMargem - l.controle->width()));
            const int y = l.ponto.y() >= areaGuardada_.bottom() ? l.ponto.y() - falta : l.ponto.y();
            l.controle->move(std::min(x, l.ponto.x()), y);
        }
        const int largura = std::min(areaGuardada_.width(), tamanho.width() - areaGuardada_.x() - kMargem);
        area_->setGeometry(areaGuardada_.x(), areaGuardada_.y(), std::max(largura, areaGuardada_.width() / 4),
                           std::max(areaGuardada_.height() - falta, areaGuardada_.height() / 4));
    }

    QWidget* janela_;
    QAbstractScrollArea* area_;
    QList<TLugar> lugares_;
    QRect areaGuardada_;
    int fundo_ = 0; // the lowest bottom edge of the controls below the table, stored
};

void AjustarAoTamanho(QWidget* janela)
{
    if (auto* area = janela->findChild<QAbstractScrollArea*>(QString(), Qt::FindDirectChildrenOnly))
        new TLayoutElastico(janela, area);
    else
        DefinirTamanhoMinimo(janela);
}
} // namespace

void PrepararJanela(QWidget* janela, QAbstractButton* botao, std::function<void()> aoClicar)
{
    AplicarFontesArmazenadas(janela);
    AjustarAoTamanho(janela);
    GeometriaExterna::Aplicar(janela);
    QObject::connect(botao, &QAbstractButton::clicked, janela, [aoClicar = std::move(aoClicar)] { Tratar(aoClicar); });
}
