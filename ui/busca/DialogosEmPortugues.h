// SPDX-License-Identifier: MIT
// Qt's own words in Portuguese ("Guardar", "Cancelar") while the save dialog and its question are
// open: Debian's catalogue, and the program's own for what it lacks.
#pragma once

#include <QTranslator>

class TDialogosEmPortugues {
public:
    TDialogosEmPortugues();
    ~TDialogosEmPortugues();
    TDialogosEmPortugues(const TDialogosEmPortugues&) = delete;
    TDialogosEmPortugues& operator=(const TDialogosEmPortugues&) = delete;

private:
    QTranslator catalogo_, complemento_;
    bool instalado_ = false, complementoInstalado_ = false;
};
