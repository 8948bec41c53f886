// SPDX-License-Identifier: MIT
// The results window: one table row per house of the solution it holds, the total cost in the
// label below, and the button that runs the search and refreshes the window.
#pragma once

#include <QDialog>
#include <QPointer>
#include <memory>

#include "DadosDoGrafico.h"
#include "Gravacao.h"
#include "UObjetos.h"

class QAction;
class QHideEvent;
class QKeyEvent;
class QLabel;
class QPushButton;
class QShowEvent;
class TVistaDaBusca;
class TStringGrid;
namespace Ui {
class TFrmCasas;
}

class TFrmCasas : public QDialog {
    Q_OBJECT

public:
    explicit TFrmCasas(QWidget* parent = nullptr);
    ~TFrmCasas() override;

    TStringGrid* StrgGCasas; // the table
    QPushButton* BitBtn1;    // "Simulate Annealing"
    QLabel* Label1;          // the total cost; also the search's progress text

    // Fills the table and the label from Solucao, evaluated once more.
    void FormShow();
    // Runs one search on Solucao, then refreshes.
    void BitBtn1Click();
    // Sets the label's caption; the label sizes itself to its text.
    void DefinirLegenda(const QString& legenda);
    // Shows the window again if it was minimised, puts it above the others and gives it the
    // focus, with a beep: the answer to a request that the open window stands in the way of.
    void TrazerParaFrente();

    // "Ver a busca" (in the table's context menu, and its shortcut): opens the window "Busca"
    // with the picture of this scenario's searches so far, or brings it forward. Null in a
    // program that offers no "Busca" (built without pictures).
    QAction* VerABusca = nullptr;
    void VerABuscaClick();
    // The window "Busca", while it is open.
    TVistaDaBusca* JanelaDaBusca() const;
    // Every trial of this scenario's searches, gathered as they run, for the picture.
    const TDadosDoGrafico& Buscas() const { return buscas_; }

    // The solution shown. It is the one variable that holds the scenario's current solution: a
    // search may replace it by a better copy, and the scenario takes it back when the window
    // closes.
    std::unique_ptr<TSolucao> Solucao;
    TEntrada* Entrada = nullptr; // the scenario's instance
    TPesos* Pesos = nullptr;     // the scenario's weights

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // A window shown without its solution, instance and weights fails with a clear message.
    void ExigirCenario() const;
    // Gives the total to assistive technology, as the window shows it.
    void AnunciarTotal();

    std::unique_ptr<Ui::TFrmCasas> ui_;
    TDadosDoGrafico buscas_;
    TGravacao gravacao_{{.grafico = &buscas_}}; // records this scenario's searches into buscas_
    QPointer<TVistaDaBusca> janelaDaBusca_;
};

// The open scenario's results window; null when no scenario is open. The search's progress
// text reaches the window through this reference alone.
extern TFrmCasas* FrmCasas;
