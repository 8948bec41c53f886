// SPDX-License-Identifier: MIT
#include "TratamentoDeFalhas.h"

#include <QApplication>
#include <QCoreApplication>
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
    // The program's own failure texts are written in English, as the companion prints them, and
    // shown in the windows' language where the windows' catalogue has them; a text it lacks, as
    // the lists' "List index out of bounds" is, is shown as it stands.
    try {
        throw;
    } catch (const std::exception& e) {
        MostrarFalha(QCoreApplication::translate("Janelas", e.what()));
    } catch (...) {
        MostrarFalha(QCoreApplication::translate("Janelas", "Unknown failure"));
    }
}

void MostrarFalha(const QString& mensagem)
{
    QMessageBox caixa(QMessageBox::Critical, QApplication::applicationName(), mensagem, QMessageBox::Ok,
                      QApplication::activeWindow());
    caixa.exec();
}
