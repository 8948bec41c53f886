// SPDX-License-Identifier: MIT
#include "ImagemEmPortugues.h"

#include <QCoreApplication>
#include <QTranslator>

// Installs one static translator, loaded once per process and shared by every instance, for as
// long as the object lives.
TImagemEmPortugues::TImagemEmPortugues()
{
    static QTranslator catalogo;
    static const bool carregado = catalogo.load(QStringLiteral(":/traducoes/casas_pt_PT.qm"));
    if (carregado)
        catalogo_ = QCoreApplication::installTranslator(&catalogo) ? &catalogo : nullptr;
}

TImagemEmPortugues::~TImagemEmPortugues()
{
    // Null when loading or installing failed: nothing to remove then.
    if (catalogo_ != nullptr)
        QCoreApplication::removeTranslator(catalogo_);
}
