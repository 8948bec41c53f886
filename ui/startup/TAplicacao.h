// SPDX-License-Identifier: MIT
// The application object: Qt's, plus the program's default failure handler. A failure thrown
// by any window handler ends that handler and lands here; its message is shown in an error
// message box and the program goes on. Exceptions never cross Qt's event loop.
#pragma once

#include <QApplication>
#include <QString>
#include <exception>
#include <functional>

class TAplicacao : public QApplication {
    Q_OBJECT

public:
    TAplicacao(int& argc, char** argv);

    // Runs a window handler; a failure it throws is reported by MostrarFalha.
    static void Tratar(const std::function<void()>& manipulador);

    // The default failure handler: shows the message in an error message box.
    static void MostrarFalha(const QString& mensagem);

    // Catches what an event handler throws that no handler caught itself.
    bool notify(QObject* receiver, QEvent* event) override;

private:
    static void MostrarExcecaoAtual();
};
