// SPDX-License-Identifier: MIT
#include "PreparoDaJanela.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QWidget>
#include <utility>

#include "FonteArmazenada.h"
#include "GeometriaExterna.h"
#include "TratamentoDeFalhas.h"

namespace {
// The smallest the window may be made: large enough to show every control whole, with the
// layout's margin of 8 pixels beyond the farthest. A scrolling area (the table) may be cut, as
// it scrolls; a total or a button that cannot be seen may not.
void DefinirTamanhoMinimo(QWidget* janela)
{
    constexpr int kMargem = 8;
    QRect controles;
    for (QWidget* filho : janela->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!filho->isWindow() && !filho->isHidden() && qobject_cast<QAbstractScrollArea*>(filho) == nullptr)
            controles |= filho->geometry();
    if (!controles.isNull())
        janela->setMinimumSize(controles.right() + 1 + kMargem, controles.bottom() + 1 + kMargem);
}
} // namespace

void PrepararJanela(QWidget* janela, QAbstractButton* botao, std::function<void()> aoClicar)
{
    AplicarFontesArmazenadas(janela);
    DefinirTamanhoMinimo(janela);
    GeometriaExterna::Aplicar(janela);
    QObject::connect(botao, &QAbstractButton::clicked, janela, [aoClicar = std::move(aoClicar)] { Tratar(aoClicar); });
}
