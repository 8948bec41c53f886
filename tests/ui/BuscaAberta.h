// SPDX-License-Identifier: MIT
// The window "Busca" a results window holds open, as the window it is, for the tests that read
// its picture, readout and buttons.
#pragma once

#include "JanelaDaBusca.h"
#include "UFrmCasas.h"

inline TJanelaDaBusca* BuscaDe(const TFrmCasas* janela)
{
    return qobject_cast<TJanelaDaBusca*>(janela->JanelaDaBusca());
}
