// SPDX-License-Identifier: MIT
#include "TextosDaJanelaDoLaboratorio.h"

#include <QCoreApplication>
#include <QTranslator>

// Looks words up in a catalogue loaded and installed once, on first use; a failed load is not
// tried again.
void InstalarCatalogoDoLaboratorio()
{
    // Static, since the application keeps only a pointer to it.
    static QTranslator catalogo;
    static const bool instalado =
        catalogo.load(QStringLiteral(":/traducoes/janelas_pt_PT.qm")) && QCoreApplication::installTranslator(&catalogo);
    (void)instalado;
}

QString TextoDoLaboratorio(const char* ingles)
{
    InstalarCatalogoDoLaboratorio();
    return QCoreApplication::translate("Laboratorio", ingles);
}
