// SPDX-License-Identifier: MIT
#include "TextosDasJanelas.h"

#include <QCoreApplication>
#include <QTranslator>

// Installed once for the process's life: its one context belongs to the windows alone.
void InstalarCatalogoDasJanelas()
{
    static QTranslator catalogo;
    static const bool instalado =
        catalogo.load(QStringLiteral(":/traducoes/janelas_pt_PT.qm")) && QCoreApplication::installTranslator(&catalogo);
    (void)instalado;
}

QString Texto(const char* ingles)
{
    InstalarCatalogoDasJanelas();
    return QCoreApplication::translate("Janelas", ingles);
}
