// SPDX-License-Identifier: MIT
// The search's one effect outside the model: at every trial it hands over the text that the
// results window shows in its label. The window layer installs the receiver; with none
// installed the text goes nowhere, so the model runs and tests without any GUI.
#pragma once

#include <functional>
#include <string>

using TLegendaProgresso = std::function<void(const std::string& legenda)>;

// Installs the receiver of the progress text (an empty function removes it) and returns the
// one it replaces.
TLegendaProgresso InstalarLegendaProgresso(TLegendaProgresso receptor);

// Hands the text to the installed receiver, if any.
void MostrarLegendaProgresso(const std::string& legenda);
