// SPDX-License-Identifier: MIT
// Offers the window "Busca" to the results windows made from now on (see VistaDaBusca.h).
#pragma once

void OferecerJanelaDaBusca();
