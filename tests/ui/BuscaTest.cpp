// SPDX-License-Identifier: MIT
// The window "Busca": opened from the table's context menu (by the keyboard) and by its
// shortcut, it shows the open scenario's searches so far and follows each new one; it changes
// nothing of the scenario, closes with Esc and with the results window, and saves its picture.
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QXmlStreamReader>
#include <functional>

#include "Espera.h"
#include "FigurasPublicadas.h"
#include "JanelaDaBusca.h"
#include "Janelas.h"
#include "MainDeTeste.h"
#include "MedidasDoGrafico.h"
#include "SorteiosDeTeste.h"

namespace {

// Runs `passo` on the context menu once it is open (its exec() holds the caller until then).
void QuandoOMenuAbrir(std::function<void(QMenu*)> passo)
{
    auto* sondagem = new QTimer;
    auto* inicio = new QElapsedTimer;
    inicio->start();
    QObject::connect(sondagem, &QTimer::timeout, [=] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr && inicio->elapsed() < kEsperaMs)
            return;
        sondagem->stop();
        sondagem->deleteLater();
        delete inicio;
        if (menu != nullptr)
            passo(menu);
    });
    sondagem->start(10);
}

// Runs `passo` on the results window of a scenario opened by a click, then closes it.
void NoCenario(const std::function<void(TFrmCasas*)>& passo)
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

} // namespace

class BuscaTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ProgramaIniciado> programa_;

private slots:
    void init() { programa_ = std::make_unique<ProgramaIniciado>(); }
    void cleanup() { programa_.reset(); }

    // Shift+F10 on the table opens its context menu with the first item ready; Down and Return
    // take "Ver a busca", which names its shortcut. With no search yet, the window says so.
    void theContextMenuOpensItFromTheKeyboard()
    {
        NoCenario([](TFrmCasas* janela) {
            QStringList itens;
            QuandoOMenuAbrir([&](QMenu* menu) {
                for (QAction* acao : menu->actions())
                    itens << acao->text() + "|" + acao->shortcut().toString();
                QCOMPARE(menu->activeAction(), menu->actions().first());
                QTest::keyClick(menu, Qt::Key_Down);
                QTest::keyClick(menu, Qt::Key_Return);
            });
            janela->StrgGCasas->setFocus();
            Teclar(janela, Qt::Key_F10, Qt::ShiftModifier);
            QCOMPARE(itens, QStringList({"Copiar|Ctrl+C", "Ver a busca|Ctrl+B"}));
            QTRY_VERIFY_WITH_TIMEOUT(janela->JanelaDaBusca() != nullptr && janela->JanelaDaBusca()->isVisible(),
                                     kEsperaMs);
            TJanelaDaBusca* busca = janela->JanelaDaBusca();
            QCOMPARE(busca->windowTitle(), QString("Busca"));
            QCOMPARE(busca->parentWidget(), janela);
            QVERIFY(busca->SemBusca->isVisible());
            QVERIFY(!busca->BotaoGuardar->isEnabled());
            QCOMPARE(busca->accessibleDescription(), QString("No search yet in this scenario."));
        });
    }

    // Ctrl+B opens it; it follows each search while open, and the results window's figures,
    // draws and caption are those of a scenario without it.
    void theShortcutOpensItAndItFollowsEachSearch()
    {
        NoCenario([](TFrmCasas* janela) {
            Teclar(janela, Qt::Key_B, Qt::ControlModifier);
            QTRY_VERIFY_WITH_TIMEOUT(janela->JanelaDaBusca() != nullptr && janela->JanelaDaBusca()->isVisible(),
                                     kEsperaMs);
            TJanelaDaBusca* busca = janela->JanelaDaBusca();
            const QStringList linhas = LinhasDeCasas(janela->StrgGCasas);
            ClicarEm(janela->BitBtn1);
            QCOMPARE(RandomState, EstadoAposSorteios(kSorteiosDoCenario + kSorteiosDaBusca));
            QCOMPARE(janela->Label1->text(), QString::number(kTotalDoPrimeiroCenario));
            QCOMPARE(LinhasDeCasas(janela->StrgGCasas), linhas);
            QVERIFY(busca->Quadro->isVisible());
            QCOMPARE(busca->Quadro->Imagem().size(), QSize(kLarguraDoGrafico, kAlturaDoGrafico));
            QVERIFY(busca->accessibleDescription().startsWith("1 search of 9 temperature levels, 90 trials"));
            QVERIFY(busca->accessibleDescription().contains("is 1.00 at the first level and 0.00 at the last"));
            ClicarEm(janela->BitBtn1);
            QVERIFY(busca->accessibleDescription().startsWith("2 searches of 9 temperature levels, 180 trials"));
            QCOMPARE(janela->Buscas().tentativas.size(), std::size_t{180});
        });
    }

    // Esc closes it; closing it leaves the scenario as it was, and the results window takes it
    // along when it closes.
    void itClosesAloneOrWithTheResultsWindow()
    {
        QPointer<TJanelaDaBusca> busca;
        NoCenario([&](TFrmCasas* janela) {
            janela->VerABusca->trigger();
            busca = janela->JanelaDaBusca();
            QVERIFY(busca != nullptr);
            QVERIFY(QTest::qWaitForWindowExposed(busca, kEsperaMs));
            const std::uint32_t estado = RandomState;
            Teclar(busca, Qt::Key_Escape);
            QTRY_VERIFY_WITH_TIMEOUT(!busca->isVisible(), kEsperaMs);
            QCOMPARE(RandomState, estado);
            QCOMPARE(janela->Label1->text(), QString::number(kTotalDoPrimeiroCenario));
            QCOMPARE(QApplication::activeModalWidget(), janela);
            janela->VerABusca->trigger();
            QVERIFY(busca->isVisible());
        });
        QVERIFY(busca == nullptr); // released with the scenario's results window
        QCOMPARE(RandomState, EstadoAposSorteios(kSorteiosDoCenario));
    }

    // "Guardar imagem…" writes the same picture, as PNG or SVG after the name.
    void itSavesThePictureAsPngOrSvg()
    {
        QTemporaryDir pasta;
        QVERIFY(pasta.isValid());
        NoCenario([&](TFrmCasas* janela) {
            ClicarEm(janela->BitBtn1);
            janela->VerABusca->trigger();
            TJanelaDaBusca* busca = janela->JanelaDaBusca();
            busca->GuardarImagem(pasta.filePath("busca.png"));
            busca->GuardarImagem(pasta.filePath("busca.svg"));
            QCOMPARE(QImage(pasta.filePath("busca.png")).size(), QSize(kLarguraDoGrafico, kAlturaDoGrafico));
            QFile svg(pasta.filePath("busca.svg"));
            QVERIFY(svg.open(QIODevice::ReadOnly));
            QXmlStreamReader leitor(&svg);
            while (!leitor.atEnd())
                leitor.readNext();
            QVERIFY2(!leitor.hasError(), qPrintable(leitor.errorString()));
            QVERIFY_THROWS_EXCEPTION(std::runtime_error, busca->GuardarImagem(pasta.filePath("no/such/x.png")));
        });
    }
};

CASAS_QTEST_MAIN(BuscaTest)
#include "BuscaTest.moc"
