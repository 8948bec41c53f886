// SPDX-License-Identifier: MIT
// The window "Busca": the picture of the open scenario's searches so far, the same as the
// companion's --plot draws, following each new search while it is open. It belongs to the
// results window (transient for it, beside it, closed with it, closed by its close command or
// Esc), reads the run's data and never changes the scenario. "Guardar imagem…" saves the
// picture as PNG or SVG.
#pragma once

#include "DadosDoGrafico.h"
#include "QuadroDaBusca.h"
#include "VistaDaBusca.h"

class QAction;
class QLabel;
class QPushButton;
class QStackedLayout;

class TJanelaDaBusca : public TVistaDaBusca {
    Q_OBJECT

public:
    // `dados` are the scenario's, kept by the results window, which outlives this window.
    TJanelaDaBusca(const TDadosDoGrafico& dados, QWidget* parent);

    // Takes in the searches so far: when the window opens and after each search.
    void Atualizar() override;
    // What the window says while zoomed into one search, and how to get back; empty otherwise.
    QString Ampliacao() const;
    // Puts the window beside `vizinha` (the results window), fitted to the screen, covering none
    // of `deixarVer` (widgets of that window that must stay in view) wherever the screen allows.
    void Posicionar(const QWidget* vizinha, const QList<const QWidget*>& deixarVer = {}) override;
    // Saves the picture to the file in the given format; throws std::runtime_error, with the
    // reason, when it cannot be written.
    void GuardarImagem(const QString& caminho, TFormatoDoGrafico formato) const;

    TQuadroDaBusca* Quadro;    // the picture
    QLabel* SemBusca;          // said instead, while there is no search yet
    QLabel* Figuras;           // the picked trial's figures
    QLabel* AvisoDeAmpliacao;  // shown while zoomed: which search, and how to get back
    QPushButton* BotaoGuardar; // "Guardar imagem…"
    // F5: the next search, asked of the results window, so that a keyboard user need not leave
    // this window to run one.
    QAction* ProximaBusca;
    // "Experimentar…" (Ctrl+E, and its button): the laboratory, from this scenario's placement.
    QAction* Experimentar;
    QPushButton* BotaoExperimentar;

private:
    // Asks where and as what with Qt's file dialog, then saves.
    void Guardar();
    // The zoom's notice and the description follow what the picture shows.
    void MostrarAmpliacao();

    const TDadosDoGrafico& dados_;
    QStackedLayout* vistas_;
};
