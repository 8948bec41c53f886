// SPDX-License-Identifier: MIT
// The program on a Wayland compositor (weston's headless backend, which the test script starts):
// its start-up and event loop, a scenario with a search, every window closed with Alt+F4 (weston
// binds no close key of its own, so the program's windows take it), exit code 0. Weston has no
// input devices to type or click with, so the clicks and keys are Qt's own, sent through the
// Wayland platform like a person's. A window that Alt+F4 leaves open is noted and closed, so the
// test ends at once and says which.
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "Espera.h"
#include "FigurasPublicadas.h"
#include "Janelas.h"
#include "MainDeTeste.h"
#include "SorteiosDeTeste.h"

namespace {
// Whether the program was built with its pictures, and so offers the window "Busca".
#ifdef CASAS_COM_GRAFICO
constexpr bool kComBusca = true;
#else
constexpr bool kComBusca = false;
#endif

QWidget* JanelaVisivel(const QString& titulo)
{
    for (QWidget* janela : QApplication::topLevelWidgets())
        if (janela->isVisible() && janela->windowTitle() == titulo)
            return janela;
    return nullptr;
}

// Alt+F4 on the window, as a person types it; what it left open is noted and closed.
void FecharComAltF4(QWidget* janela, const QString& nome, QStringList& faltas)
{
    QTest::keyClick(janela->windowHandle(), Qt::Key_F4, Qt::AltModifier);
    if (janela->isVisible()) {
        faltas << "Alt+F4 left " + nome + " open";
        janela->close();
    }
}
} // namespace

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
        QStringList faltas;
        RoteiroModal roteiro;
        roteiro.Entao([&](QWidget* modal) {
            auto* janela = qobject_cast<TFrmCasas*>(modal);
            if (janela == nullptr) {
                faltas << "the modal window was not the results window";
                modal->close();
                Form1->close();
                return;
            }
            pai = janela->windowHandle()->transientParent();
            if (!QTest::qWaitForWindowExposed(janela, kEsperaMs))
                faltas << "the results window was never exposed";
            ClicarEm(janela->BitBtn1);
            legenda = janela->Label1->text();
            // The window Busca, which the program opens from the results window (from its action:
            // weston's headless backend activates no window, so no shortcut reaches it); a
            // program built without pictures offers none.
            if ((janela->VerABusca != nullptr) != kComBusca)
                faltas << (kComBusca ? "the results window offers no \"Ver a busca\""
                                     : "a program without pictures offers \"Ver a busca\"");
            else if (kComBusca) {
                janela->VerABusca->trigger();
                if (!QTest::qWaitFor([] { return JanelaVisivel("Busca") != nullptr; }, kEsperaMs))
                    faltas << "\"Ver a busca\" opened no window Busca";
                else if (QWidget* busca = JanelaVisivel("Busca"); QTest::qWaitForWindowExposed(busca, kEsperaMs))
                    FecharComAltF4(busca, "Busca", faltas);
            }
            FecharComAltF4(janela, "the results window", faltas);
            QTimer::singleShot(0, Form1, [&faltas] { FecharComAltF4(Form1, "the main window", faltas); });
        });
        QTimer::singleShot(0, Form1, [&faltas] {
            if (QTest::qWaitForWindowExposed(Form1, kEsperaMs))
                ClicarEm(Form1->Button1);
            else {
                faltas << "the main window was never exposed";
                Form1->close();
            }
        });
        QCOMPARE(programa.Executar(), 0);

        QVERIFY2(faltas.isEmpty(), qPrintable(faltas.join("; ")));
        QVERIFY(roteiro.Concluido());
        QCOMPARE(pai, Form1->windowHandle());
        QCOMPARE(legenda, QString::number(kTotalDoPrimeiroCenario));
        QCOMPARE(RandomState, EstadoAposSorteios(kSorteiosDoCenario + kSorteiosDaBusca));
        QVERIFY(!Form1->isVisible());
    }
};

CASAS_QTEST_MAIN(NoWaylandTest)
#include "NoWaylandTest.moc"
