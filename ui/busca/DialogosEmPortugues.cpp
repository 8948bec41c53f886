// SPDX-License-Identifier: MIT
#include "DialogosEmPortugues.h"

#include <QCoreApplication>
#include <QLibraryInfo>

// Each flag is set only when its catalogue both loaded and was installed; a failed load is passed
// over and the dialogs still open.
TDialogosEmPortugues::TDialogosEmPortugues()
{
    if (catalogo_.load(QStringLiteral("qt_pt_PT"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        instalado_ = QCoreApplication::installTranslator(&catalogo_);
    // Installed last, so asked first: the standard buttons the catalogue above lacks.
    if (complemento_.load(QStringLiteral(":/traducoes/qt_complemento_pt_PT.qm")))
        complementoInstalado_ = QCoreApplication::installTranslator(&complemento_);
}

// Takes out only what the constructor put in, last one first.
TDialogosEmPortugues::~TDialogosEmPortugues()
{
    if (complementoInstalado_)
        QCoreApplication::removeTranslator(&complemento_);
    if (instalado_)
        QCoreApplication::removeTranslator(&catalogo_);
}
