// SPDX-License-Identifier: MIT
// What a window does with a failure: a failure thrown by any window handler ends that handler,
// its message is shown in an error message box and the program goes on. Exceptions never cross
// Qt's event loop: the windows run their handlers through Tratar, and the application object
// hands what an event handler let through to MostrarExcecaoAtual.
#pragma once

#include <QString>
#include <functional>

// Runs a window handler; a failure it throws is shown by MostrarFalha.
void Tratar(const std::function<void()>& manipulador);

// Shows the failure being handled (called inside a catch block).
void MostrarExcecaoAtual();

// Shows the message in an error message box over the active window.
void MostrarFalha(const QString& mensagem);
