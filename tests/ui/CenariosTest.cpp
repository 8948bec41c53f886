// SPDX-License-Identifier: MIT
// Scenarios as a person runs them: clicks on the real buttons, the real table and label read
// back while the results window is open.
#include <QApplication>
#include <QPointer>
#include <QTest>
#include <stdexcept>
#include <string_view>

#include "Espera.h"
#include "FalhaNaEtapa.h"
#include "FigurasPublicadas.h"
#include "Janelas.h"
#include "MainDeTeste.h"

namespace {

// The published header, as the window's texts.
QStringList Cabecalho()
{
    QStringList textos;
    // A string_view need not end in a null character, so the size is passed along with the data.
    for (const std::string_view titulo : kCabecalhoDosResultados[0])
        textos << QString::fromUtf8(titulo.data(), static_cast<qsizetype>(titulo.size()));
    return textos;
}
// Built during static initialisation, before main runs, so Cabecalho must not rely on a
// QApplication.
const QStringList kCabecalho = Cabecalho();

// Builds the expected rows from the one figure that varies per house. A 12 in first place gives
// "1:Casa 0|N. da casa: 0|12|12|600": the row counts from 1, the house from 0, the fourth field is
// fixed, and the last is 12 * 50.
QStringList Tabela(const QList<int>& diferentes)
{
    QStringList linhas;
    for (int h = 0; h < diferentes.size(); ++h)
        linhas << QString("%1:Casa %2|N. da casa: %2|%3|12|%4")
                      .arg(h + 1)
                      .arg(h)
                      .arg(diferentes[h])
                      .arg(diferentes[h] * 50);
    return linhas;
}

// Holds copies of the texts, so a view can still be compared after its window has been closed and
// released.
struct Vista {
    QString legenda;
    QStringList cabecalho;
    QStringList linhas;
};

// Row 0 of the grid is its header; the house rows are read separately. The order of the values
// must follow the order of Vista's fields.
Vista Ler(const TFrmCasas* janela)
{
    return {janela->Label1->text(), Linha(janela->StrgGCasas, 0), LinhasDeCasas(janela->StrgGCasas)};
}

// Yields null, with a warning in the test log, when the modal widget is of another class, such as
// an error box.
TFrmCasas* ComoJanela(QWidget* modal)
{
    auto* janela = qobject_cast<TFrmCasas*>(modal);
    if (janela == nullptr)
        qWarning("the modal window is not a results window");
    return janela;
}

} // namespace

class CenariosTest : public QObject {
    Q_OBJECT

private:
    // Recreated for each test function and each data row, which is why the first scenario's
    // figures do not depend on the order in which the tests run.
    std::unique_ptr<ProgramaIniciado> programa_;

    // Opens a scenario with a click, runs `buscas` searches in it and returns what the window
    // showed after its first refresh and after the last search.
    std::pair<Vista, Vista> Cenario(int buscas)
    {
        std::pair<Vista, Vista> vistas;
        RoteiroModal roteiro;
        // The step is queued before the click because the window is opened, read and closed while
        // that click is still being handled.
        roteiro.Entao([&](QWidget* modal) {
            TFrmCasas* janela = ComoJanela(modal);
            // Closing an unexpected window lets the click return. Both views then stay empty, so
            // the caller's comparisons fail.
            if (janela == nullptr) {
                modal->close();
                return;
            }
            vistas.first = Ler(janela);
            for (int i = 0; i < buscas; ++i)
                ClicarEm(janela->BitBtn1);
            // With zero searches this second view is read from the same state as the first.
            vistas.second = Ler(janela);
            janela->close();
        });
        ClicarEm(Form1->Button1);
        // QVERIFY expands to a plain return, which does not compile in a function that returns a
        // value, hence the warning.
        if (!roteiro.Concluido())
            qWarning("the scenario's window did not open and close as scripted");
        return vistas;
    }

private slots:
    void init() { programa_ = std::make_unique<ProgramaIniciado>(); }
    void cleanup() { programa_.reset(); }

    void firstScenarioShowsThePublishedTable()
    {
        const auto [aberta, _] = Cenario(0);
        QCOMPARE(aberta.legenda, QString::number(kTotalDoPrimeiroCenario));
        QCOMPARE(aberta.cabecalho, kCabecalho);
        QCOMPARE(aberta.linhas, Tabela({12, 9, 10, 10, 12, 12}));
    }

    void searchKeepsTheTableAndTheSolution_data()
    {
        QTest::addColumn<int>("buscas");
        QTest::newRow("one search") << 1;
        QTest::newRow("three searches") << 3;
    }

    // Compares the solution's address before and after the searches: the window must keep the same
    // object, not just equal figures.
    void searchKeepsTheTableAndTheSolution()
    {
        QFETCH(int, buscas);
        const TSolucao* antes = nullptr;
        const TSolucao* depois = nullptr;
        Vista vista;
        RoteiroModal roteiro;
        roteiro.Entao([&](QWidget* modal) {
            TFrmCasas* janela = ComoJanela(modal);
            // Only borrowed from the window, and never dereferenced once it has closed.
            antes = janela->Solucao.get();
            for (int i = 0; i < buscas; ++i)
                ClicarEm(janela->BitBtn1);
            depois = janela->Solucao.get();
            vista = Ler(janela);
            janela->close();
        });
        ClicarEm(Form1->Button1);
        // Checked first because, had the step not run, both pointers would still be null and would
        // compare equal.
        QVERIFY(roteiro.Concluido());
        QCOMPARE(depois, antes);
        QCOMPARE(vista.legenda, QString::number(kTotalDoPrimeiroCenario));
        QCOMPARE(vista.cabecalho, kCabecalho);
        QCOMPARE(vista.linhas, Tabela({12, 9, 10, 10, 12, 12}));
    }

    // The three scenarios share one started program, so each begins where the previous one left
    // the random state.
    void laterScenariosContinueTheRandomSequence()
    {
        QCOMPARE(Cenario(0).first.linhas, Tabela({12, 9, 10, 10, 12, 12}));
        const Vista segunda = Cenario(0).first;
        QCOMPARE(segunda.legenda, QString::number(kTotalDoSegundoCenario));
        QCOMPARE(segunda.linhas, Tabela({11, 12, 11, 12, 10, 10}));
        const Vista terceira = Cenario(0).first;
        // The differences below add up to 68, and 68 * 50 = 3400.
        QCOMPARE(terceira.legenda, QString("3400"));
        QCOMPARE(terceira.linhas, Tabela({10, 11, 12, 12, 11, 12}));
    }

    void aSearchInTheFirstScenarioShiftsTheSecond()
    {
        // The views are discarded; what matters is that the search moves the random sequence on.
        // The next table then adds up to 67 differences instead of the 66 seen without a search.
        Cenario(1);
        const Vista segunda = Cenario(0).first;
        QCOMPARE(segunda.legenda, QString::number(kTotalAposUmaBusca));
        QCOMPARE(segunda.linhas, Tabela({11, 11, 11, 11, 11, 12}));
    }

    void labelIsTheSumOfTheObjectiveColumn()
    {
        const Vista vista = Cenario(0).first;
        int soma = 0;
        // Fields count from 0, so 4 is the last one, differences * 50. For the first scenario, 65
        // differences give 3250.
        for (const QString& linha : vista.linhas)
            soma += linha.section('|', 4, 4).toInt();
        QCOMPARE(vista.legenda, QString::number(soma));
    }

    void theScenarioWindowsFrameIsWhereTheLayoutPutsIt()
    {
        // Starts as a null rectangle, so the final comparison also fails if the step never got as
        // far as storing the frame.
        QRect moldura;
        RoteiroModal roteiro;
        roteiro.Entao([&](QWidget* modal) {
            // The frame includes the window decorations, which the platform may apply some time
            // after the window is shown, so the value is polled.
            QTRY_COMPARE_WITH_TIMEOUT(modal->frameGeometry(), QRect(33, 32, 696, 480), kEsperaMs);
            moldura = modal->frameGeometry();
            modal->close();
        });
        ClicarEm(Form1->Button1);
        QVERIFY(roteiro.Concluido());
        QCOMPARE(moldura, QRect(33, 32, 696, 480));
    }

    void theScenarioWindowIsReleasedAndNoLongerDesignated()
    {
        // A QPointer turns null when its object is destroyed, so it can be tested after the click
        // without touching a released window.
        QPointer<TFrmCasas> janela;
        RoteiroModal roteiro;
        roteiro.Entao([&](QWidget* modal) {
            janela = ComoJanela(modal);
            QCOMPARE(FrmCasas, janela.data());
            modal->close();
        });
        ClicarEm(Form1->Button1);
        QVERIFY(roteiro.Concluido());
        QVERIFY(janela.isNull());
        QCOMPARE(FrmCasas, nullptr);
    }

    void mainWindowTakesNoInputWhileTheScenarioIsOpen()
    {
        int janelasAbertas = 0;
        std::uint32_t estadoDuranteCenario = 0;
        RoteiroModal roteiro;
        roteiro.Entao([&](QWidget* modal) {
            ++janelasAbertas;
            estadoDuranteCenario = RandomState;
            ClicarEm(Form1->Button1); // blocked by the modal window: no second scenario
            // Opening a scenario draws random numbers, so an unchanged state shows that the
            // blocked click did not start one.
            QCOMPARE(RandomState, estadoDuranteCenario);
            QCOMPARE(QApplication::activeModalWidget(), modal);
            modal->close();
        });
        // Runs only if a second modal window appears, and closes it so the test can end. The
        // script is therefore meant to stay unfinished, and Concluido is not checked.
        roteiro.Entao([&](QWidget* modal) {
            ++janelasAbertas;
            modal->close();
        });
        ClicarEm(Form1->Button1);
        // Gives the event loop time to open a window that was merely delayed, before the count is
        // taken.
        QTest::qWait(50);
        QCOMPARE(janelasAbertas, 1);
    }

    void theSearchWritesItsProgressThroughFrmCasas()
    {
        // The refresh after the search fails, so whatever the label shows then was written by the
        // search's progress text, reaching the window through FrmCasas.
        FalhaUnica semRefresco("BitBtn1Click:refresh");
        RoteiroModal roteiro;
        QString legenda;
        // The second step runs inside the first: the error box opens while the click on BitBtn1 is
        // still being handled, and must be closed before the label can be read. The placeholder
        // text wipes out the total left by the first refresh, which would otherwise match the
        // expected value without any progress text.
        roteiro
            .Entao([&](QWidget* modal) {
                TFrmCasas* janela = ComoJanela(modal);
                janela->Label1->setText("Label1");
                ClicarEm(janela->BitBtn1);
                legenda = janela->Label1->text();
                janela->close();
            })
            .Entao([](QWidget* caixaDeErro) { caixaDeErro->close(); });
        ClicarEm(Form1->Button1);
        QVERIFY(roteiro.Concluido());
        QVERIFY(semRefresco.Disparada());
        QCOMPARE(legenda, QString::number(kTotalDoPrimeiroCenario));
    }
};

CASAS_QTEST_MAIN(CenariosTest)
#include "CenariosTest.moc"
