// SPDX-License-Identifier: MIT
// The window "Busca" as the results window knows it: a window it opens over itself, places
// beside itself, refreshes after each search and closes with itself, which may ask it for the
// next search. The picture and its window live in a room of their own (busca/), built only with
// pictures; the start-up offers them here, and a program built without them offers none, so the
// results window then shows no "Ver a busca".
#pragma once

#include <QDialog>
#include <QList>
#include <functional>

#include "DadosDoGrafico.h"

class TVistaDaBusca : public QDialog {
    Q_OBJECT

public:
    using QDialog::QDialog;

    // Takes in the searches so far: when the window opens again and after each search.
    virtual void Atualizar() = 0;
    // Puts the window beside `vizinha` (the results window), covering none of `deixarVer`
    // (widgets of that window that must stay in view) wherever the screen allows.
    virtual void Posicionar(const QWidget* vizinha, const QList<const QWidget*>& deixarVer) = 0;

signals:
    // The window asks for the next search, which the results window runs.
    void BuscaPedida();
    // The window asks for the laboratory, starting from this scenario as it stands.
    void ExperimentarPedido();
};

// Makes the window "Busca" of a scenario's searches (`dados`, which outlive it) over `pai`.
using TFabricaDaBusca = std::function<TVistaDaBusca*(const TDadosDoGrafico& dados, QWidget* pai)>;

// What results windows made from now on offer; an empty one offers no "Busca".
void OferecerBusca(TFabricaDaBusca fabrica);
const TFabricaDaBusca& BuscaOferecida();
