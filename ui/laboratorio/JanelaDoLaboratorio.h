// SPDX-License-Identifier: MIT
// The window "Laboratório": the search's laboratory beside the stored program. The learner
// chooses the instance, the penalty rule, the schedule, the kind of run and its seed; runs it
// live, a trial at a time or to its end, watching the current and the best cost against the
// proven optimum (or a lower bound, said as such); and compares kinds of run and schedules over
// many seeds in a table. The work is done in slices between frames, so the window always
// answers; it keeps a bounded summary of a run, never its every trial. It uses the laboratory's
// own random source: the program's figures and draws never move.
#pragma once

#include <QDialog>
#include <QElapsedTimer>
#include <QString>
#include <QTimer>
#include <memory>
#include <optional>

#include "ComparacaoEmFatias.h"
#include "CorridaEmPassos.h"
#include "EscolhasDoLaboratorio.h"
#include "GraficoDoLaboratorio.h"
#include "ResumoDaCorrida.h"

namespace Ui {
class TJanelaDoLaboratorio;
}

class TJanelaDoLaboratorio : public QDialog {
    Q_OBJECT

public:
    // `doCenario`: the built-in instance as an open scenario holds it now, offered as the start
    // (and chosen at first); none when the window is opened on its own.
    explicit TJanelaDoLaboratorio(QWidget* parent = nullptr, std::optional<TProblema> doCenario = std::nullopt);
    ~TJanelaDoLaboratorio() override;

    // The buttons' work, each refusing bad choices with a message that changes nothing.
    void Correr();            // "Correr": the run live, a few trials each frame; pressed again, a pause
    void Passo();             // "Um passo": one trial, the run paused
    void AteAoFim();          // "Até ao fim": the rest of the run, in slices between frames
    void Recomecar();         // "Recomeçar": the choices' run from its first trial
    void Comparar();          // "Comparar", and "Parar" while a comparison runs
    void EsquemaDoPrograma(); // puts the program's schedule back in the fields

    // What the window shows, for those who read it without eyes or in a test.
    const TCorridaEmPassos* Corrida() const { return corrida_.get(); }
    const std::optional<TResumoDaCorrida>& Resumo() const { return resumo_; }
    const std::optional<TOtimo>& Otimo() const { return otimo_; }
    const TComparacaoEmFatias* Comparacao() const { return comparacao_.get(); }
    bool Correndo() const { return relogio_.isActive(); }
    bool Comparando() const { return relogioDaComparacao_.isActive(); }
    QString Figuras() const;
    QString Mensagem() const;
    // Frames of the run's picture painted since the window opened: a live run asks one a tick.
    std::int64_t Quadros() const;

    std::unique_ptr<Ui::TJanelaDoLaboratorio> ui;

signals:
    // After each frame of a live run, and when a run or a comparison ends.
    void Mudou();

private:
    enum class TModo { Parada, AoVivo, AteAoFim };
    // The run of the choices as the fields hold them: the current one when they have not
    // changed, a new one when they have; nothing on a refusal (which it says).
    bool Preparar(bool recomecar);
    TCamposDoLaboratorio Campos() const;
    void Avancar(std::int64_t tentativas);
    void Tique();
    void TiqueDaComparacao();
    void MostrarCorrida();
    void MostrarComparacao();
    void DesenharAComparacao();
    void PararAComparacao();
    void Recusar(const QString& mensagem);
    void Parar();
    void InstanciaMudou();
    void PreencherEsquema(const TEsquema& esquema);

    std::optional<TProblema> doCenario_;
    TProblema problema_;
    std::unique_ptr<TCorridaEmPassos> corrida_;
    QString chaveDaCorrida_; // the choices the run was made from
    std::optional<TOtimo> otimo_;
    std::optional<TResumoDaCorrida> resumo_;
    TCorridaParaDesenhar desenhoDaCorrida_; // what the run's picture says of the run
    TModo modo_ = TModo::Parada;
    QTimer relogio_;
    std::unique_ptr<TComparacaoEmFatias> comparacao_;
    QTimer relogioDaComparacao_;
};
