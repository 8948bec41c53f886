// SPDX-License-Identifier: MIT
// The program on a Wayland compositor (weston's headless backend, which the test script starts):
// its start-up and event loop, a scenario with a search, both windows closed with Alt+F4 (weston
// binds no close key of its own, so the program's windows take it), exit code 0. Weston has no
// input devices to type or click with, so the clicks and keys are Qt's own, sent through the
// Wayland platform like a person's.
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "Espera.h"
#include "FigurasPublicadas.h"
#include "Janelas.h"
#include "MainDeTeste.h"
#include "SorteiosDeTeste.h"

class NoWaylandTest : public QObject {
    Q_OBJECT

private slots:
    void aScenarioWithASearchFromStartToExit()
    {
        QCOMPARE(QGuiApplication::platformName(), QString("wayland"));
        RandomState = 0;
        TPrograma programa;
        QString legenda;
        QWindow* pai = nullptr;
        RoteiroModal roteiro;
        roteiro.Entao([&](QWidget* modal) {
            auto* janela = qobject_cast<TFrmCasas*>(modal);
            if (janela == nullptr) {
                modal->close();
                return;
            }
            pai = janela->windowHandle()->transientParent();
            if (!QTest::qWaitForWindowExposed(janela, kEsperaMs))
                qWarning("the results window was never exposed");
            ClicarEm(janela->BitBtn1);
            legenda = janela->Label1->text();
            QTest::keyClick(janela->windowHandle(), Qt::Key_F4, Qt::AltModifier);
            if (janela->isVisible()) {
                qWarning("Alt+F4 left the results window open");
                janela->close();
                return;
            }
            QTimer::singleShot(0, Form1, [] { QTest::keyClick(Form1->windowHandle(), Qt::Key_F4, Qt::AltModifier); });
        });
        QTimer::singleShot(0, Form1, [] {
            if (QTest::qWaitForWindowExposed(Form1, kEsperaMs))
                ClicarEm(Form1->Button1);
        });
        QCOMPARE(programa.Executar(), 0);

        QVERIFY(roteiro.Concluido());
        QCOMPARE(pai, Form1->windowHandle());
        QCOMPARE(legenda, QString::number(kTotalDoPrimeiroCenario));
        QCOMPARE(RandomState, EstadoAposSorteios(kSorteiosDoCenario + kSorteiosDaBusca));
        QVERIFY(!Form1->isVisible());
    }
};

CASAS_QTEST_MAIN(NoWaylandTest)
#include "NoWaylandTest.moc"
