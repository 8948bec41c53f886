// SPDX-License-Identifier: MIT
#include "TratamentoDeFalhas.h"

#include <QApplication>
#include <QMessageBox>
#include <exception>

void Tratar(const std::function<void()>& manipulador)
{
    try {
        manipulador();
    } catch (...) {
        MostrarExcecaoAtual();
    }
}

void MostrarExcecaoAtual()
{
    try {
        throw;
    } catch (const std::exception& e) {
        MostrarFalha(QString::fromUtf8(e.what()));
    } catch (...) {
        MostrarFalha(QStringLiteral("Unknown failure"));
    }
}

void MostrarFalha(const QString& mensagem)
{
    QMessageBox caixa(QMessageBox::Critical, QApplication::applicationName(), mensagem, QMessageBox::Ok,
                      QApplication::activeWindow());
    caixa.exec();
}
