// SPDX-License-Identifier: MIT
#include "PreparoDaJanela.h"

#include <QAbstractButton>
#include <QWidget>
#include <utility>

#include "FonteArmazenada.h"
#include "GeometriaExterna.h"
#include "TratamentoDeFalhas.h"

void PrepararJanela(QWidget* janela, QAbstractButton* botao, std::function<void()> aoClicar)
{
    AplicarFontesArmazenadas(janela);
    GeometriaExterna::Aplicar(janela);
    QObject::connect(botao, &QAbstractButton::clicked, janela, [aoClicar = std::move(aoClicar)] { Tratar(aoClicar); });
}
