// SPDX-License-Identifier: MIT
// The window Busca's keys when no trial is picked yet (as it opens, and after a zoom in or out):
// Right, Left and Home pick the first trial, End the last, and the figures shown are those of
// the trial picked, the same as Home or End show.
#include <QTest>

#include "BuscaAberta.h"
#include "Espera.h"
#include "Janelas.h"
#include "LeituraDaTentativa.h"
#include "MainDeTeste.h"

class TeclasDaBuscaTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgramaIniciado> programa_;

private slots:
    void init() { programa_ = std::make_unique<ProgramaIniciado>(); }
    void cleanup() { programa_.reset(); }

    void theFirstKeyPicksAnEnd_data()
    {
        QTest::addColumn<int>("tecla");
        QTest::addColumn<bool>("ampliada");
        QTest::addColumn<bool>("ultima"); // the last trial shown, not the first
        for (const bool ampliada : {false, true}) {
            const char* onde = ampliada ? ", zoomed in" : "";
            QTest::addRow("Right%s", onde) << int(Qt::Key_Right) << ampliada << false;
            QTest::addRow("Left%s", onde) << int(Qt::Key_Left) << ampliada << false;
            QTest::addRow("Home%s", onde) << int(Qt::Key_Home) << ampliada << false;
            QTest::addRow("End%s", onde) << int(Qt::Key_End) << ampliada << true;
        }
    }

    void theFirstKeyPicksAnEnd()
    {
        QFETCH(int, tecla);
        QFETCH(bool, ampliada);
        QFETCH(bool, ultima);
        NaJanelaDeResultados([&](TFrmCasas* janela) {
            ClicarEm(janela->BitBtn1);
            ClicarEm(janela->BitBtn1);
            janela->VerABusca->trigger();
            TJanelaDaBusca* busca = BuscaDe(janela);
            QVERIFY(busca != nullptr);
            QVERIFY(QTest::qWaitForWindowExposed(busca, kEsperaMs));
            TQuadroDaBusca* quadro = busca->Quadro;
            quadro->setFocus();
            if (ampliada) {
                // Into the second search, and nothing picked in it.
                Teclar(quadro, Qt::Key_End);
                Teclar(quadro, Qt::Key_Return);
                QVERIFY(quadro->Ampliado());
            }
            QCOMPARE(quadro->Tentativa(), std::nullopt);
            const std::size_t n = quadro->Percurso().tentativas;
            QCOMPARE(n, std::size_t{ampliada ? 90u : 180u});

            Teclar(quadro, Qt::Key(tecla));
            QCOMPARE(quadro->Tentativa(), std::optional<std::size_t>(ultima ? n - 1 : 0));
            const QString figuras = busca->Figuras->text();
            Teclar(quadro, ultima ? Qt::Key_End : Qt::Key_Home);
            QCOMPARE(figuras, busca->Figuras->text());
            QCOMPARE(figuras, QString::fromStdString(
                                  LeituraDaTentativa(quadro->Mostrados(), quadro->Tentativa(), n, TIdioma::Portugues)));
            QVERIFY2(figuras.startsWith(
                         QStringLiteral("Busca %1, nível %2,").arg(ultima || ampliada ? 2 : 1).arg(ultima ? 9 : 1)),
                     qPrintable(figuras));
            busca->close();
        });
    }
};

CASAS_QTEST_MAIN(TeclasDaBuscaTest)
#include "TeclasDaBuscaTest.moc"
