// SPDX-License-Identifier: MIT
// The windows in a keyboard user's hands, and what a window manager asks of them: keys typed
// (and held) into the real windows, close requests, the window icon.
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QStyleOptionButton>
#include <QTest>
#include <QWindow>

#include "Espera.h"
#include "FigurasPublicadas.h"
#include "Janelas.h"
#include "MainDeTeste.h"
#include "SorteiosDeTeste.h"
#include "Teclado.h"

namespace {

// The style's view of the button: whether it is drawn with the focus, as a keyboard user sees it.
bool FocoDesenhado(QPushButton* botao)
{
    QStyleOptionButton opcao;
    opcao.initFrom(botao);
    return (opcao.state & QStyle::State_HasFocus) && (opcao.state & QStyle::State_KeyboardFocusChange);
}

QImage Imagem(const QIcon& icone)
{
    return icone.pixmap(64, 64).toImage().convertToFormat(QImage::Format_ARGB32);
}

// One repeat of a key held down on the focused widget: the window system sends a release and a
// press, both marked as repeats, until the real release.
void Repetir(Qt::Key tecla)
{
    for (const QEvent::Type tipo : {QEvent::KeyRelease, QEvent::KeyPress}) {
        QKeyEvent repeticao(tipo, tecla, Qt::NoModifier, QStringLiteral("\r"), true);
        QApplication::sendEvent(QApplication::focusWidget(), &repeticao);
    }
}

void Soltar(Qt::Key tecla)
{
    QKeyEvent solta(QEvent::KeyRelease, tecla, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(QApplication::focusWidget(), &solta);
}

} // namespace

class TecladoEJanelasTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ProgramaIniciado> programa_;

private slots:
    void init()
    {
        programa_ = std::make_unique<ProgramaIniciado>();
        QVERIFY(QTest::qWaitForWindowActive(Form1, kEsperaMs));
    }
    void cleanup() { programa_.reset(); }

    void focusIsDrawnFromTheStart()
    {
        QCOMPARE(QApplication::focusWidget(), Form1->Button1);
        QVERIFY(FocoDesenhado(Form1->Button1));
    }

    // Return, Enter and Space press the focused button of either window.
    void keysPressTheFocusedButton_data()
    {
        QTest::addColumn<int>("tecla");
        QTest::addColumn<int>("modificadores");
        QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier);
        QTest::newRow("Enter") << int(Qt::Key_Enter) << int(Qt::NoModifier);
        QTest::newRow("the keypad's Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
        QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier);
    }

    void keysPressTheFocusedButton()
    {
        QFETCH(int, tecla);
        QFETCH(int, modificadores);
        const auto mods = Qt::KeyboardModifiers(modificadores);
        std::uint32_t aposBusca = 0;
        RoteiroModal roteiro;
        roteiro.Entao([&](QWidget* modal) {
            auto* janela = qobject_cast<TFrmCasas*>(modal);
            QVERIFY(janela != nullptr);
            QVERIFY(QTest::qWaitForWindowActive(janela, kEsperaMs));
            janela->BitBtn1->setFocus(Qt::TabFocusReason);
            Teclar(janela, Qt::Key(tecla), mods);
            QVERIFY2(janela->BitBtn1->isDown() || RandomState != EstadoAposSorteios(kSorteiosDoCenario),
                     "the key left 'Simulate Annealing' unpressed");
            QTRY_COMPARE_WITH_TIMEOUT(RandomState, EstadoAposSorteios(kSorteiosDoCenario + kSorteiosDaBusca),
                                      kEsperaMs);
            aposBusca = RandomState;
            QCOMPARE(janela->Label1->text(), QString::number(kTotalDoPrimeiroCenario));
            janela->close();
        });
        Teclar(Form1, Qt::Key(tecla), mods);
        // The key is handled as it is typed: the button is pressed by now (Space clicks it at
        // once, Return and Enter press it for a moment first), or the test fails at once.
        QVERIFY2(Form1->Button1->isDown() || roteiro.Concluido(), "the key left 'Solução Inicial' unpressed");
        QTRY_VERIFY_WITH_TIMEOUT(roteiro.Concluido(), kEsperaMs);
        QCOMPARE(aposBusca, EstadoAposSorteios(kSorteiosDoCenario + kSorteiosDaBusca));
    }

    // Return held on "Simulate Annealing": the first press searches once; the repeats neither
    // press the button again nor start another search.
    void aHeldReturnSearchesOnce()
    {
        NaJanelaDeResultados([&](TFrmCasas* janela) {
            janela->BitBtn1->setFocus(Qt::TabFocusReason);
            QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), janela->BitBtn1, kEsperaMs);
            const std::uint32_t aposUma = EstadoAposSorteios(kSorteiosDoCenario + kSorteiosDaBusca);
            QTest::keyPress(janela->windowHandle(), Qt::Key_Return);
            QTRY_COMPARE_WITH_TIMEOUT(RandomState, aposUma, kEsperaMs);
            QTRY_VERIFY_WITH_TIMEOUT(!janela->BitBtn1->isDown(), kEsperaMs);
            for (int i = 0; i < 5; ++i) {
                Repetir(Qt::Key_Return);
                QVERIFY2(!janela->BitBtn1->isDown(), "a repeated Return pressed the button");
            }
            Soltar(Qt::Key_Return);
            QTRY_VERIFY_WITH_TIMEOUT(!janela->BitBtn1->isDown(), kEsperaMs);
            QCOMPARE(RandomState, aposUma);
        });
    }

    // The key filter comes off and goes back on (the click probe leaves it out to weigh it):
    // off, Return leaves a plain window's button alone, as Qt does; back on, it presses it.
    void keyFilterComesOffAndBackOn()
    {
        QWidget janela;
        auto* botao = new QPushButton(QStringLiteral("ok"), &janela);
        int cliques = 0;
        connect(botao, &QPushButton::clicked, [&] { ++cliques; });
        janela.show();
        QVERIFY(QTest::qWaitForWindowActive(&janela, kEsperaMs));
        botao->setFocus(Qt::TabFocusReason);
        RemoverTecladoDoPrograma();
        Teclar(&janela, Qt::Key_Return);
        QTest::qWait(300);
        const int semFiltro = cliques;
        InstalarTecladoDoPrograma();
        Teclar(&janela, Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(cliques, semFiltro + 1, kEsperaMs);
        QCOMPARE(semFiltro, 0);
    }

    // In the results window the grid holds the focus first; Tab leaves it for the button and
    // Shift+Tab comes back, however far the current cell has moved; Esc closes nothing.
    void tabWalksOutOfTheGridAndEscapeKeepsTheWindow()
    {
        RoteiroModal roteiro;
        roteiro.Entao([&](QWidget* modal) {
            auto* janela = qobject_cast<TFrmCasas*>(modal);
            QVERIFY(janela != nullptr);
            QVERIFY(QTest::qWaitForWindowActive(janela, kEsperaMs));
            QCOMPARE(QApplication::focusWidget(), janela->StrgGCasas);
            Teclar(janela, Qt::Key_Down);
            Teclar(janela, Qt::Key_Right);
            Teclar(janela, Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), janela->BitBtn1);
            QVERIFY(FocoDesenhado(janela->BitBtn1));
            Teclar(janela, Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), janela->StrgGCasas);
            Teclar(janela, Qt::Key_Backtab, Qt::ShiftModifier);
            QCOMPARE(QApplication::focusWidget(), janela->BitBtn1);
            Teclar(janela, Qt::Key_Backtab, Qt::ShiftModifier);
            QCOMPARE(QApplication::focusWidget(), janela->StrgGCasas);

            Teclar(janela, Qt::Key_Escape);
            QTest::qWait(50);
            QVERIFY(janela->isVisible());
            QCOMPARE(QApplication::activeModalWidget(), janela);
            janela->close();
        });
        QTest::mouseClick(Form1->windowHandle(), Qt::LeftButton, {},
                          Form1->Button1->mapTo(Form1, Form1->Button1->rect().center()));
        QTRY_VERIFY_WITH_TIMEOUT(roteiro.Concluido(), kEsperaMs);
        QCOMPARE(RandomState, EstadoAposSorteios(kSorteiosDoCenario)); // no search ran
    }

    // The results window stands above the main window as its transient; a request to close the
    // main window while it is open brings it back, even from minimised, and closes nothing.
    void resultsWindowBelongsToTheMainWindow()
    {
        RoteiroModal roteiro;
        roteiro.Entao([&](QWidget* modal) {
            auto* janela = qobject_cast<TFrmCasas*>(modal);
            QVERIFY(janela != nullptr);
            QCOMPARE(janela->windowHandle()->transientParent(), Form1->windowHandle());
            janela->showMinimized();
            QTRY_VERIFY_WITH_TIMEOUT(janela->isMinimized(), kEsperaMs);
            QVERIFY(!Form1->close());
            QVERIFY(Form1->isVisible());
            QVERIFY(janela->isVisible());
            QTRY_VERIFY_WITH_TIMEOUT(!janela->isMinimized(), kEsperaMs);
            QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), janela, kEsperaMs);
            janela->close();
        });
        ClicarEm(Form1->Button1);
        QTRY_VERIFY_WITH_TIMEOUT(roteiro.Concluido(), kEsperaMs);
        // Once the scenario is over the main window closes at once.
        QVERIFY(Form1->close());
    }

    void windowsCarryTheProgramsIcon()
    {
        const QImage embutido = Imagem(QIcon(":/casas.png"));
        QVERIFY(!embutido.isNull());
        QCOMPARE(Imagem(Form1->windowIcon()), embutido);
        QCOMPARE(Imagem(FrmCasas->windowIcon()), embutido);
    }
};

CASAS_QTEST_MAIN(TecladoEJanelasTest)
#include "TecladoEJanelasTest.moc"
