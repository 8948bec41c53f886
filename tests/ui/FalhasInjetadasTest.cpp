// SPDX-License-Identifier: MIT
// A failure injected at every step of every window handler: the error box shows the failure's
// message, the scenario's objects are released once each (the sanitizer build checks for leaks
// and double releases), and the next click opens a correct scenario.
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <stdexcept>
#include <string>

#include "Cenario.h"
#include "FalhaNaEtapa.h"
#include "Janelas.h"
#include "MainDeTeste.h"

namespace {

// Makes a step that stores the box's text and presses Ok. Any other window is recorded as its
// title in angle brackets and closed, so the later comparison fails and names it. The string is
// captured by reference and must outlive the script.
RoteiroModal::Passo LerCaixa(QString& mensagem)
{
    return [&mensagem](QWidget* modal) {
        auto* caixa = qobject_cast<QMessageBox*>(modal);
        mensagem = caixa != nullptr ? caixa->text() : "<" + modal->windowTitle() + ">";
        if (caixa != nullptr)
            caixa->button(QMessageBox::Ok)->click();
        else
            modal->close();
    };
}

// Visibility is recorded before closing, and stays false if the modal widget is not a results
// window.
RoteiroModal::Passo Fechar(bool& visivel)
{
    return [&visivel](QWidget* modal) {
        visivel = qobject_cast<TFrmCasas*>(modal) != nullptr && modal->isVisible();
        modal->close();
    };
}

} // namespace

// The tests share one pattern: arm a failure at the step named by the data row, script the windows
// in the order they should appear, click, compare the message, then call OProgramaContinua.
class FalhasInjetadasTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ProgramaIniciado> programa_;

    // After any failure: FrmCasas designates no released window (before a scenario's window
    // exists it still designates the start-up's hidden one), only the main window shows, and the next
    // click opens a scenario whose figures are the model's for the random state at that time.
    void OProgramaContinua()
    {
        // A failing check returns from this helper only, but Qt Test still records the failure
        // against the running test.
        QVERIFY(FrmCasas == nullptr || !FrmCasas->isVisible());
        for (QWidget* w : QApplication::topLevelWidgets())
            QVERIFY2(!w->isVisible() || w == Form1, qPrintable(w->windowTitle()));

        // Building the expected scenario uses up random numbers. Restoring the state afterwards
        // makes the click below draw the same ones; without that, the window would show a
        // different scenario from the one computed here.
        const std::uint32_t estado = RandomState;
        TCenario esperado;
        esperado.Solucao->Avaliar(*esperado.Entrada, esperado.Pesos);
        RandomState = estado;

        QString legenda;
        QStringList linhas;
        RoteiroModal roteiro;
        roteiro.Entao([&](QWidget* modal) {
            legenda = FrmCasas->Label1->text();
            linhas = LinhasDeCasas(FrmCasas->StrgGCasas);
            modal->close();
        });
        ClicarEm(Form1->Button1);
        QVERIFY(roteiro.Concluido());
        QCOMPARE(legenda, QString::number(esperado.Solucao->Custo));
        // Comes before the first row is indexed, since a mismatch returns here and an empty list
        // is never accessed.
        QCOMPARE(linhas.size(), 6);
        QCOMPARE(linhas[0].section('|', 2, 2), QString::number(esperado.Solucao->Casas[0].Diferentes));
    }

private slots:
    void init() { programa_ = std::make_unique<ProgramaIniciado>(); }
    void cleanup() { programa_.reset(); }

    void failureBeforeTheWindowShows_data()
    {
        QTest::addColumn<QString>("ponto");
        // Each name must equal the text the handler announces, character for character, or the
        // failure never fires. It also serves as the row's name in the test log.
        for (const char* p : {"Button1Click:instance", "Button1Click:solution", "Button1Click:window",
                              "Button1Click:references", "Button1Click:weights", "Button1Click:show"})
            QTest::newRow(p) << QString(p);
    }

    void failureBeforeTheWindowShows()
    {
        QFETCH(QString, ponto);
        QString mensagem;
        {
            // The enclosing block ends the failure's life before OProgramaContinua runs, so the
            // earlier watcher is back in place for the follow-up click.
            FalhaUnica falha(ponto);
            RoteiroModal roteiro;
            // A single step: the error box is the only modal window expected, because the handler
            // fails before showing the scenario.
            roteiro.Entao(LerCaixa(mensagem));
            ClicarEm(Form1->Button1);
            QVERIFY(roteiro.Concluido());
            QVERIFY(falha.Disparada());
        }
        QCOMPARE(mensagem, "injected at " + ponto);
        OProgramaContinua();
    }

    void failureAfterTheWindowCloses_data()
    {
        QTest::addColumn<QString>("ponto");
        for (const char* p :
             {"Button1Click:take solution", "Button1Click:release window", "Button1Click:release weights",
              "Button1Click:release solution", "Button1Click:release instance"})
            QTest::newRow(p) << QString(p);
    }

    void failureAfterTheWindowCloses()
    {
        QFETCH(QString, ponto);
        QString mensagem;
        bool visivel = false;
        {
            FalhaUnica falha(ponto);
            RoteiroModal roteiro;
            // The results window comes first here, and the error box only after it closes, when
            // the handler resumes and reaches the failing step.
            roteiro.Entao(Fechar(visivel)).Entao(LerCaixa(mensagem));
            ClicarEm(Form1->Button1);
            QVERIFY(roteiro.Concluido());
        }
        // Shows that the scenario really was on screen before the failure, unlike in
        // failureBeforeTheWindowShows.
        QVERIFY(visivel);
        QCOMPARE(mensagem, "injected at " + ponto);
        OProgramaContinua();
    }

    void failureWhileTheWindowFillsItself_data()
    {
        QTest::addColumn<QString>("ponto");
        for (const char* p :
             {"FormShow:clear", "FormShow:headers", "FormShow:evaluate", "FormShow:label", "FormShow:rows"})
            QTest::newRow(p) << QString(p);
    }

    void failureWhileTheWindowFillsItself()
    {
        QFETCH(QString, ponto);
        QString mensagem;
        bool visivel = false;
        {
            FalhaUnica falha(ponto);
            RoteiroModal roteiro;
            // The reverse order of failureAfterTheWindowCloses: the box appears while the window
            // is still filling itself, and the window stays open until the second step closes it.
            roteiro.Entao(LerCaixa(mensagem)).Entao(Fechar(visivel));
            ClicarEm(Form1->Button1);
            QVERIFY(roteiro.Concluido());
        }
        QCOMPARE(mensagem, "injected at " + ponto);
        QVERIFY2(visivel, "the window is still shown after the error box");
        OProgramaContinua();
    }

    void failureInASearch_data()
    {
        QTest::addColumn<QString>("ponto");
        // A FormShow step is listed too, because the refresh after a search passes through it
        // again.
        for (const char* p : {"BitBtn1Click:create", "BitBtn1Click:search", "BitBtn1Click:refresh",
                              "BitBtn1Click:release", "FormShow:rows"})
            QTest::newRow(p) << QString(p);
    }

    void failureInASearch()
    {
        QFETCH(QString, ponto);
        QString mensagem;
        bool abertaDepois = false;
        {
            RoteiroModal roteiro;
            // Declared empty because the failure can only be armed inside the step. Armed before
            // the click, "FormShow:rows" would fire during the first fill instead of during the
            // search.
            std::unique_ptr<FalhaUnica> falha;
            roteiro
                .Entao([&](QWidget* modal) {
                    falha = std::make_unique<FalhaUnica>(ponto); // armed once the window has filled itself
                    ClicarEm(FrmCasas->BitBtn1);
                    // Read after the error box has been dismissed, since the second step runs
                    // within the click above. The window must have survived the failed search.
                    abertaDepois = modal->isVisible();
                    falha.reset();
                    ClicarEm(FrmCasas->BitBtn1); // and the next search works
                    modal->close();
                })
                .Entao(LerCaixa(mensagem));
            ClicarEm(Form1->Button1);
            QVERIFY(roteiro.Concluido());
        }
        // For the row "BitBtn1Click:search" this expects "injected at BitBtn1Click:search", which
        // also proves that the failure fired.
        QCOMPARE(mensagem, "injected at " + ponto);
        QVERIFY(abertaDepois);
        OProgramaContinua();
    }
};

CASAS_QTEST_MAIN(FalhasInjetadasTest)
#include "FalhasInjetadasTest.moc"
