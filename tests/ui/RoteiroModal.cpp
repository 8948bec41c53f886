// SPDX-License-Identifier: MIT
#include "RoteiroModal.h"

#include <QApplication>

RoteiroModal::RoteiroModal(int prazoMs)
{
    sondagem_.setInterval(5);
    connect(&sondagem_, &QTimer::timeout, this, &RoteiroModal::Verificar);
    sondagem_.start();
    prazo_.setSingleShot(true);
    connect(&prazo_, &QTimer::timeout, this, [this] {
        esgotado_ = true;
        passos_.clear();
        for (int i = 0; i < 10 && QApplication::activeModalWidget() != nullptr; ++i)
            QApplication::activeModalWidget()->close();
    });
    prazo_.start(prazoMs);
}

RoteiroModal& RoteiroModal::Entao(Passo passo)
{
    passos_.push_back(std::move(passo));
    return *this;
}

void RoteiroModal::Verificar()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || passos_.empty() || modal == ultimo_.data() || !modal->isVisible())
        return;
    ultimo_ = modal;
    // The step runs from a timer of its own: the polling timer is not run again while its own
    // handler is on the stack, and a step may open further modal windows for later steps.
    QTimer::singleShot(0, this, [this, passo = std::move(passos_.front()), janela = QPointer<QWidget>(modal)] {
        if (janela)
            passo(janela.data());
    });
    passos_.pop_front();
}
