// SPDX-License-Identifier: MIT
// The application object: Qt's, with the program's name, icon, fonts and style, and a last net
// for what an event handler throws that no handler caught itself: shown as every failure is.
#pragma once

#include <QApplication>

class TAplicacao : public QApplication {
    Q_OBJECT

public:
    TAplicacao(int& argc, char** argv);

    // Catches what an event handler throws that no handler caught itself.
    bool notify(QObject* receiver, QEvent* event) override;
};
