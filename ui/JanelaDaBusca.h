// SPDX-License-Identifier: MIT
// The window "Busca": the picture of the open scenario's searches so far, the same as the
// companion's --plot draws, following each new search while it is open. It belongs to the
// results window (a child of it, closed with it, closed by its close command or Esc), reads the
// run's data and never changes the scenario. "Guardar imagem…" saves the picture as PNG or SVG.
#pragma once

#include <QDialog>
#include <QImage>

#include "DadosDoGrafico.h"

class QLabel;
class QPushButton;
class QStackedLayout;

// The picture, scaled to the room it has, its proportions kept.
class TQuadroDaBusca : public QWidget {
    Q_OBJECT

public:
    explicit TQuadroDaBusca(QWidget* parent = nullptr);
    void DefinirImagem(const QImage& imagem);
    const QImage& Imagem() const { return imagem_; }
    QSize sizeHint() const override { return {640, 480}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage imagem_;
};

class TJanelaDaBusca : public QDialog {
    Q_OBJECT

public:
    // `dados` are the scenario's, kept by the results window, which outlives this window.
    TJanelaDaBusca(const TDadosDoGrafico& dados, QWidget* parent);

    // Draws the searches so far again: when the window opens and after each search.
    void Atualizar();
    // Saves the picture to the file, as PNG or SVG after its extension; throws
    // std::runtime_error, with the reason, when it cannot be written.
    void GuardarImagem(const QString& caminho) const;

    TQuadroDaBusca* Quadro;    // the picture
    QLabel* SemBusca;          // said instead, while there is no search yet
    QPushButton* BotaoGuardar; // "Guardar imagem…"

private:
    // Asks where with Qt's file dialog, then saves.
    void Guardar();

    const TDadosDoGrafico& dados_;
    QStackedLayout* vistas_;
};
