// SPDX-License-Identifier: MIT
// How the other windows open the laboratory: over a window of theirs, which it closes with, and
// starting from the open scenario's placement where the built-in instance can hold it.
#pragma once

class QWidget;
class TEntrada;
class TJanelaDoLaboratorio;
class TSolucao;

// Opens the window "Laboratório" over `dono`, or brings forward the one already open there. The
// scenario (`entrada`, `solucao`, either may be null) is only read, and only now.
TJanelaDoLaboratorio* AbrirLaboratorio(QWidget* dono, const TEntrada* entrada, const TSolucao* solucao);
