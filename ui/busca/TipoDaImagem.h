// SPDX-License-Identifier: MIT
// Which format a picture is saved in, from the name typed and the file type chosen in the save
// dialog: a name without an extension of a picture takes the chosen type's; a name whose
// extension names the other type disagrees with the choice, and the user is asked.
#pragma once

#include <QString>

#include "DadosDoGrafico.h"

struct TEscolhaDaImagem {
    QString caminho;           // the name to write, with its extension
    TFormatoDoGrafico formato; // the format the name asks for
    bool discorda = false;     // the name's extension is not the chosen type's
};

// `filtro` is the dialog's chosen type ("PNG (*.png)", "SVG (*.svg)").
TEscolhaDaImagem EscolherTipoDaImagem(const QString& caminho, const QString& filtro);

// The dialog's types, the first the default.
QString FiltrosDaImagem();
