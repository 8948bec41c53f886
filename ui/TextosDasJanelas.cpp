// SPDX-License-Identifier: MIT
#include "TextosDasJanelas.h"

#include <QCoreApplication>
#include <QTranslator>

namespace {

// Installed once for the process's life: its one context belongs to the windows alone.
void InstalarCatalogo()
{
    static QTranslator catalogo;
    static const bool instalado =
        catalogo.load(QStringLiteral(":/traducoes/janelas_pt_PT.qm")) && QCoreApplication::installTranslator(&catalogo);
    (void)instalado;
}

} // namespace

QString Texto(const char* ingles)
{
    InstalarCatalogo();
    return QCoreApplication::translate("Janelas", ingles);
}
