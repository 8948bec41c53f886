// SPDX-License-Identifier: MIT
// The yardstick: a bare Qt 6 window built the same way (a Designer layout, the same libraries)
// with one button, which opens a bare dialog holding an empty 5 x 500 grid.
#include <QApplication>
#include <QDialog>
#include <QPushButton>

#include "Sonda.h"
#include "TStringGrid.h"
#include "ui_JanelaNua.h"

int main(int argc, char** argv)
{
    QApplication aplicacao(argc, argv);
    QWidget janela;
    Ui::JanelaNua layout;
    layout.setupUi(&janela);
    QObject::connect(layout.botao, &QPushButton::clicked, &janela, [] {
        QDialog dialogo;
        dialogo.resize(696, 480);
        TStringGrid grade(&dialogo);
        grade.setRowCount(500);
        grade.setGeometry(8, 48, 673, 337);
        dialogo.exec();
    });
    return Sondar(&janela, argc, argv, [&] { layout.botao->click(); });
}
