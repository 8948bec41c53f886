// SPDX-License-Identifier: MIT
// Scripts what happens to modal windows while exec() runs them: each step is given the next
// modal window that opens (message boxes included), inspects it and usually closes it. A
// deadline closes whatever is still open, so a test can fail but never hang.
#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <functional>

#include "Espera.h"

class RoteiroModal : public QObject {
    Q_OBJECT

public:
    using Passo = std::function<void(QWidget* modal)>;

    explicit RoteiroModal(int prazoMs = kEsperaMs);

    // Adds a step for the next modal window to open.
    RoteiroModal& Entao(Passo passo);
    // Whether every step has run.
    bool Concluido() const { return passos_.empty() && !esgotado_; }
    // Whether the deadline closed windows that no step was waiting for.
    bool Esgotado() const { return esgotado_; }

private:
    void Verificar();

    std::deque<Passo> passos_;
    QPointer<QWidget> ultimo_;
    QTimer sondagem_;
    QTimer prazo_;
    bool esgotado_ = false;
};
