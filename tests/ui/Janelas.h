// SPDX-License-Identifier: MIT
// What the window tests share: a fresh program per test, and reading a results window's table.
#pragma once

#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <functional>
#include <memory>

#include "Espera.h"
#include "Random.h"
#include "RoteiroModal.h"
#include "TPrograma.h"
#include "TStringGrid.h"
#include "UFrmCasas.h"
#include "UFrmPrincipal.h"

// The program as it stands right after start: the random source at its starting state, the
// main window shown.
class ProgramaIniciado {
public:
    ProgramaIniciado()
    {
        RandomState = 0;
        programa_ = std::make_unique<TPrograma>();
        programa_->Mostrar();
    }

private:
    std::unique_ptr<TPrograma> programa_;
};

inline QStringList Linha(const TStringGrid* grade, int linha)
{
    QStringList textos;
    for (int c = 0; c < grade->ColCount(); ++c)
        textos << grade->Cells(c, linha);
    return textos;
}

// The rows a refresh writes for the houses, one per house, and every other row empty.
inline QStringList LinhasDeCasas(const TStringGrid* grade)
{
    QStringList linhas;
    for (int r = 1; r < grade->RowCount(); ++r) {
        const QString texto = Linha(grade, r).join('|');
        if (texto != "||||")
            linhas << QString::number(r) + ":" + texto;
    }
    return linhas;
}

// A key typed as a person types it: delivered to the window by the window system, so it goes
// to whatever holds the focus there.
inline void Teclar(QWidget* janela, Qt::Key tecla, Qt::KeyboardModifiers modificadores = Qt::NoModifier)
{
    QTest::keyClick(janela->windowHandle(), tecla, modificadores);
}

// A click as a person makes it: delivered to the button's window by the window system, so
// that modal windows block it as they block a person's.
inline void ClicarEm(QPushButton* botao)
{
    QWidget* janela = botao->window();
    QTest::mouseClick(janela->windowHandle(), Qt::LeftButton, {}, botao->mapTo(janela, botao->rect().center()));
}

// Opens the first scenario with a click on "Solução Inicial", runs `passo` in its results window
// once that window is active, then closes it; a step that fails closes it all the same.
inline void NaJanelaDeResultados(const std::function<void(TFrmCasas*)>& passo)
{
    RoteiroModal roteiro;
    roteiro.Entao([&](QWidget* modal) {
        auto* janela = qobject_cast<TFrmCasas*>(modal);
        QVERIFY(janela != nullptr);
        QVERIFY(QTest::qWaitForWindowActive(janela, kEsperaMs));
        passo(janela);
        janela->close();
    });
    ClicarEm(Form1->Button1);
    QTRY_VERIFY_WITH_TIMEOUT(roteiro.Concluido(), kEsperaMs);
}
